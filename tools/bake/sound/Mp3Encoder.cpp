#include "bake/sound/Mp3Encoder.h"

#include <lame/lame.h>

#include <memory>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string>

namespace bake {
namespace {

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

/// One frame of a loop's end goes before its start and one of its start after its end. The encoder
/// then meets no edge at the seam, and the tag tells the decoder to drop both.
constexpr int LOOP_MARGIN = 1152;

// Bytes into the tag frame of an MPEG-1 stereo file.
constexpr std::size_t TAG_GAPS = 177;
constexpr std::size_t TAG_CHECKSUM = 190;

int check(int result) {
    if (result < 0)
        throw std::runtime_error("LAME failed with error " + std::to_string(result));
    return result;
}

Encoder openEncoder() {
    // Setting up an encoder fills tables that all encoders share.
    static std::mutex sharedTables;
    const std::scoped_lock lock(sharedTables);
    Encoder encoder(lame_init(), lame_close);
    if (!encoder)
        throw std::bad_alloc();
    lame_set_in_samplerate(encoder.get(), SAMPLE_RATE);
    lame_set_out_samplerate(encoder.get(), SAMPLE_RATE);
    lame_set_VBR(encoder.get(), vbr_default);
    lame_set_VBR_q(encoder.get(), 3);
    lame_set_quality(encoder.get(), 2);
    check(lame_init_params(encoder.get()));
    return encoder;
}

void addLoopMargins(Samples& channel) {
    const Samples head(channel.begin(), channel.begin() + LOOP_MARGIN);
    const Samples tail(channel.end() - LOOP_MARGIN, channel.end());
    channel.insert(channel.begin(), tail.begin(), tail.end());
    channel.insert(channel.end(), head.begin(), head.end());
}

unsigned crc16(std::span<const std::uint8_t> bytes) {
    unsigned crc = 0;
    for (const std::uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (crc & 1 ? 0xA001 : 0);
    }
    return crc;
}

void writeBigEndian(unsigned value, std::span<std::uint8_t> bytes) {
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte, value >>= 8)
        *byte = static_cast<std::uint8_t>(value);
}

/// The samples to drop at the start and at the end are two numbers of twelve bits.
void dropLoopMargins(const Encoder& encoder, std::span<std::uint8_t> tag) {
    const int before = lame_get_encoder_delay(encoder.get()) + LOOP_MARGIN;
    const int after = lame_get_encoder_padding(encoder.get()) + LOOP_MARGIN;
    writeBigEndian(static_cast<unsigned>(before << 12 | after), tag.subspan(TAG_GAPS, 3));
    writeBigEndian(crc16(tag.first(TAG_CHECKSUM)), tag.subspan(TAG_CHECKSUM, 2));
}

}  // namespace

std::vector<std::uint8_t> encodeMp3(Stereo audio, bool loop) {
    if (loop)
        for (Samples& channel : audio)
            addLoopMargins(channel);

    const Encoder encoder = openEncoder();
    const int count = static_cast<int>(audio[0].size());
    const int capacity = count + count / 4 + 2 * 7200;  // LAME's worst case, and its flush
    std::vector<std::uint8_t> mp3(static_cast<std::size_t>(capacity));
    int size = check(lame_encode_buffer_ieee_float(encoder.get(), audio[0].data(), audio[1].data(), count,
                                                   mp3.data(), capacity));
    size += check(lame_encode_flush(encoder.get(), mp3.data() + size, capacity - size));
    mp3.resize(static_cast<std::size_t>(size));

    // The first frame was left empty for the tag.
    lame_get_lametag_frame(encoder.get(), mp3.data(), mp3.size());
    if (loop)
        dropLoopMargins(encoder, mp3);
    return mp3;
}

}  // namespace bake
