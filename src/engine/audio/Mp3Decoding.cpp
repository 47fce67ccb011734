#include "engine/audio/Mp3Decoding.h"

#include <SDL.h>
#include <mpg123.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr int CHANNELS = 2;

struct Cursor {
    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;
};

mpg123_ssize_t readBytes(void* source, void* buffer, std::size_t size) {
    auto& [bytes, position] = *static_cast<Cursor*>(source);
    const std::size_t count = std::min(size, bytes.size() - position);
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(position), count,
                static_cast<std::uint8_t*>(buffer));
    position += count;
    return static_cast<mpg123_ssize_t>(count);
}

off_t seekBytes(void* source, off_t offset, int whence) {
    auto& [bytes, position] = *static_cast<Cursor*>(source);
    const off_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? off_t(position) : off_t(bytes.size());
    const off_t target = base + offset;
    if (target < 0 || target > off_t(bytes.size()))
        return -1;
    position = static_cast<std::size_t>(target);
    return target;
}

using Decoder = std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)>;

/// Older versions of the library need this once before any decoder; later ones ignore it.
void initialiseOnce() {
    static const int result = mpg123_init();
    if (result != MPG123_OK)
        throw std::runtime_error(mpg123_plain_strerror(result));
}

/// The file's own channels, as the mixer asks for them, so that the conversion is the same. Every rate, so
/// that a file at another rate is named as such rather than as unreadable.
void offerEveryFormat(mpg123_handle* decoder) {
    const long* rates = nullptr;
    std::size_t count = 0;
    mpg123_rates(&rates, &count);
    mpg123_format_none(decoder);
    for (const long rate : std::span(rates, count))
        mpg123_format(decoder, rate, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
}

/// Through the converter that the mixer uses for a file of one channel, to its samples exactly.
std::vector<std::int16_t> toStereo(const std::vector<std::int16_t>& samples, int rate) {
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
        SDL_NewAudioStream(AUDIO_S16SYS, 1, rate, AUDIO_S16SYS, CHANNELS, rate), SDL_FreeAudioStream);
    if (!stream ||
        SDL_AudioStreamPut(stream.get(), samples.data(),
                           static_cast<int>(samples.size() * sizeof(std::int16_t))) != 0 ||
        SDL_AudioStreamFlush(stream.get()) != 0)
        throw std::runtime_error(std::string("cannot be converted: ") + SDL_GetError());
    std::vector<std::int16_t> converted(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream.get())) /
                                        sizeof(std::int16_t));
    const int got = SDL_AudioStreamGet(stream.get(), converted.data(),
                                       static_cast<int>(converted.size() * sizeof(std::int16_t)));
    if (got < 0)
        throw std::runtime_error(std::string("cannot be converted: ") + SDL_GetError());
    converted.resize(static_cast<std::size_t>(got) / sizeof(std::int16_t) / CHANNELS * CHANNELS);
    return converted;
}

}  // namespace

std::vector<std::int16_t> decodeMp3(std::span<const std::uint8_t> mp3, int sampleRate) {
    initialiseOnce();
    int error = MPG123_OK;
    const Decoder owner(mpg123_new(nullptr, &error), mpg123_delete);
    if (!owner)
        throw std::runtime_error(mpg123_plain_strerror(error));
    mpg123_handle* decoder = owner.get();
    const auto fail = [decoder](const std::string& what) {
        throw std::runtime_error(what + ": " + mpg123_strerror(decoder));
    };

    // Gapless decoding drops the encoder's delay and padding, which the tag gives.
    mpg123_param(decoder, MPG123_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0);
    offerEveryFormat(decoder);
    Cursor cursor{mp3};
    if (mpg123_replace_reader_handle(decoder, readBytes, seekBytes, nullptr) != MPG123_OK ||
        mpg123_open_handle(decoder, &cursor) != MPG123_OK)
        fail("cannot be opened");

    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (mpg123_getformat(decoder, &rate, &channels, &encoding) != MPG123_OK)
        fail("not an MP3 file");
    // Resampling each sound on its own would put a seam into the loops, and would not give the mixer's
    // samples.
    if (rate != sampleRate)
        throw std::runtime_error("sampled at " + std::to_string(rate) + " Hz, not " +
                                 std::to_string(sampleRate));
    // Reads every frame's header, so that the length is exact even without a tag.
    if (mpg123_scan(decoder) != MPG123_OK)
        fail("cannot be scanned");
    const off_t frames = mpg123_length(decoder);
    if (frames <= 0)
        throw std::runtime_error("holds no sound");

    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels));
    std::size_t filled = 0;
    for (;;) {
        if (filled == samples.size())
            samples.resize(samples.size() + samples.size() / 8 + 1152 * CHANNELS);
        std::size_t done = 0;
        const int result = mpg123_read(decoder, reinterpret_cast<unsigned char*>(samples.data() + filled),
                                       (samples.size() - filled) * sizeof(std::int16_t), &done);
        filled += done / sizeof(std::int16_t);
        if (result == MPG123_DONE)
            break;
        if (result == MPG123_NEW_FORMAT)
            fail("changes its format");
        if (result != MPG123_OK)
            fail("cannot be decoded");
    }
    samples.resize(filled / static_cast<std::size_t>(channels) * static_cast<std::size_t>(channels));
    if (samples.empty())
        throw std::runtime_error("holds no sound");
    if (channels != CHANNELS)
        return toStereo(samples, sampleRate);
    samples.shrink_to_fit();
    return samples;
}

}  // namespace engine
