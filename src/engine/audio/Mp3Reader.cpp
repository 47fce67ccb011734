/*
 * Lets mpg123 read an MP3 from memory and opens it under the rules that both the whole decode and
 * the stream rely on. `open` sets the decoder's options, then installs `readBytes` and
 * `seekBytes`, which work on the caller's `Cursor`, and last checks the format and measures the
 * length. The decoder keeps the cursor's address, so the cursor must neither move nor die while
 * the decoder still reads.
 */
#include "engine/audio/Mp3Reader.h"

#include <mpg123.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine::mp3 {
namespace {

// Gives what is left when less than `size` remains: at position 90 of 100, a request for 16 yields
// 10, and the next yields 0, which the library takes as the end of the file.
mpg123_ssize_t readBytes(void* source, void* buffer, std::size_t size) {
    auto& [bytes, position] = *static_cast<Cursor*>(source);
    const std::size_t count = std::min(size, bytes.size() - position);
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(position), count,
                static_cast<std::uint8_t*>(buffer));
    position += count;
    return static_cast<mpg123_ssize_t>(count);
}

// Follows `lseek`: in 1000 bytes, an offset of -128 from the end lands on 872. The end itself is a
// valid target. A target outside is refused and leaves the position alone, so that the subtraction
// in `readBytes` cannot wrap.
off_t seekBytes(void* source, off_t offset, int whence) {
    auto& [bytes, position] = *static_cast<Cursor*>(source);
    const off_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? off_t(position) : off_t(bytes.size());
    const off_t target = base + offset;
    if (target < 0 || target > off_t(bytes.size()))
        return -1;
    position = static_cast<std::size_t>(target);
    return target;
}

// Clears the library's default formats first, so that it can choose nothing but 16-bit samples.
// When only stereo is offered, the decoder itself doubles a file of one channel.
void offerFormats(mpg123_handle* decoder, Channels channels) {
    const long* rates = nullptr;
    std::size_t count = 0;
    mpg123_rates(&rates, &count);
    mpg123_format_none(decoder);
    const int offered = channels == Channels::STEREO ? MPG123_STEREO : MPG123_MONO | MPG123_STEREO;
    for (const long rate : std::span(rates, count))
        mpg123_format(decoder, rate, offered, MPG123_ENC_SIGNED_16);
}

}  // namespace

std::int64_t open(mpg123_handle* decoder, Cursor& cursor, Channels channels, int sampleRate,
                  int& fileChannels) {
    const auto fail = [decoder](const std::string& what) {
        throw std::runtime_error(what + ": " + mpg123_strerror(decoder));
    };

    // Gapless decoding drops the encoder's delay and padding, which the tag gives.
    mpg123_param(decoder, MPG123_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0);
    // The formats must be set before `mpg123_getformat` settles on one.
    offerFormats(decoder, channels);
    if (mpg123_replace_reader_handle(decoder, readBytes, seekBytes, nullptr) != MPG123_OK ||
        mpg123_open_handle(decoder, &cursor) != MPG123_OK)
        fail("cannot be opened");

    long rate = 0;
    int encoding = 0;
    if (mpg123_getformat(decoder, &rate, &fileChannels, &encoding) != MPG123_OK)
        fail("not an MP3 file");
    // Resampling each sound on its own would put a seam into the loops, and would not give the mixer's
    // samples.
    if (rate != sampleRate)
        throw std::runtime_error("sampled at " + std::to_string(rate) + " Hz, not " +
                                 std::to_string(sampleRate));
    // Reads every frame's header, so that the length is exact even without a tag.
    if (mpg123_scan(decoder) != MPG123_OK)
        fail("cannot be scanned");
    // Asked after the scan, and counted per channel, not per sample value: one second at 44100 Hz
    // gives 44100, in stereo too.
    const off_t frames = mpg123_length(decoder);
    if (frames <= 0)
        throw std::runtime_error("holds no sound");
    return frames;
}

}  // namespace engine::mp3
