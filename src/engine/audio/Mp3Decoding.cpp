/*
 * Turns a whole MP3 in memory into one block of interleaved stereo samples. `decodeMp3` opens the
 * bytes through `mp3::open`, reads until the decoder reports the end, and sends a file of one
 * channel through `toStereo`. Each call has its own decoder and cursor; only the library's
 * one-time set-up is shared between threads.
 */
#include "engine/audio/Mp3Decoding.h"

#include "engine/audio/Mp3Reader.h"

#include <SDL.h>
#include <mpg123.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr int CHANNELS = 2;

using Decoder = std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)>;

/// Older versions of the library need this once before any decoder; later ones ignore it.
void initialiseOnce() {
    // The language runs this initialiser once even when threads arrive together. The result is
    // kept, so after a failure every later call throws too.
    static const int result = mpg123_init();
    if (result != MPG123_OK)
        throw std::runtime_error(mpg123_plain_strerror(result));
}

/// Through the converter that the mixer uses for a file of one channel, to its samples exactly.
std::vector<std::int16_t> toStereo(const std::vector<std::int16_t>& samples, int rate) {
    // The rate is the same on both sides, so only the channel count changes, from 1 to 2.
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
        SDL_NewAudioStream(AUDIO_S16SYS, 1, rate, AUDIO_S16SYS, CHANNELS, rate), SDL_FreeAudioStream);
    // Without the flush the converter may hold back the last samples, waiting for more input.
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
    // `got` counts bytes. Dividing and multiplying by the channel count drops half a pair: 10
    // bytes are 5 samples, of which 4 stay.
    converted.resize(static_cast<std::size_t>(got) / sizeof(std::int16_t) / CHANNELS * CHANNELS);
    return converted;
}

}  // namespace

std::vector<std::int16_t> decodeMp3(std::span<const std::uint8_t> mp3, int sampleRate) {
    initialiseOnce();
    int error = MPG123_OK;
    // Frees the decoder on every way out, including the throws below.
    const Decoder owner(mpg123_new(nullptr, &error), mpg123_delete);
    if (!owner)
        throw std::runtime_error(mpg123_plain_strerror(error));
    mpg123_handle* decoder = owner.get();
    const auto fail = [decoder](const std::string& what) {
        throw std::runtime_error(what + ": " + mpg123_strerror(decoder));
    };

    mp3::Cursor cursor{mp3};
    int channels = 0;
    const std::int64_t frames = mp3::open(decoder, cursor, mp3::Channels::AS_IN_FILE, sampleRate, channels);

    // The announced length is only a first size for the buffer; the loop below decides where the
    // sound ends.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels));
    std::size_t filled = 0;
    for (;;) {
        // The end may be reported only by a read after the last sample, and a read into a full
        // buffer could make no progress. A full buffer of 80000 samples grows by 10000 + 2304 to
        // 92304.
        if (filled == samples.size())
            samples.resize(samples.size() + samples.size() / 8 + 1152 * CHANNELS);
        std::size_t done = 0;
        const int result = mpg123_read(decoder, reinterpret_cast<unsigned char*>(samples.data() + filled),
                                       (samples.size() - filled) * sizeof(std::int16_t), &done);
        // Counted before the result is looked at, as the read that reports the end can also
        // deliver samples.
        filled += done / sizeof(std::int16_t);
        if (result == MPG123_DONE)
            break;
        // `mp3::open` has already fetched the first format, so a new one here means a change in
        // mid-file, which one block at one rate cannot hold.
        if (result == MPG123_NEW_FORMAT)
            fail("changes its format");
        if (result != MPG123_OK)
            fail("cannot be decoded");
    }
    // Cuts the unused tail and any incomplete frame: 7 samples of a stereo file become 6.
    samples.resize(filled / static_cast<std::size_t>(channels) * static_cast<std::size_t>(channels));
    if (samples.empty())
        throw std::runtime_error("holds no sound");
    if (channels != CHANNELS)
        return toStereo(samples, sampleRate);
    // Gives back what the growth above left over, since the decoded sound may be kept for long.
    samples.shrink_to_fit();
    return samples;
}

}  // namespace engine
