/*
 * Plays an MP3 round by round out of shared bytes, decoding only as much as each `read` asks for.
 * The constructor opens and measures the file, `start` sets the number of rounds and rewinds, and
 * `read` then crosses from one round to the next within a single buffer. `_roundsLeft` steers it
 * all: at 0, be it through the end or an error, only silence comes out.
 */
#include "engine/audio/Mp3Stream.h"

#include "engine/audio/Mp3Reader.h"

#include <mpg123.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr int ENDLESS = -1;

}  // namespace

void Mp3Stream::Close::operator()(mpg123_handle_struct* decoder) const {
    mpg123_delete(decoder);
}

// The cursor views the bytes that `_bytes` keeps alive, so `_bytes` must stay declared before it.
// The decoder, declared last of the three, is destroyed first.
Mp3Stream::Mp3Stream(std::shared_ptr<const Bytes> mp3, int sampleRate)
    : _bytes(std::move(mp3)), _cursor{*_bytes} {
    int error = MPG123_OK;
    _decoder.reset(mpg123_new(nullptr, &error));
    if (!_decoder)
        throw std::runtime_error(mpg123_plain_strerror(error));
    int channels = 0;
    _frames = mp3::open(_decoder.get(), _cursor, mp3::Channels::STEREO, sampleRate, channels);
}

Mp3Stream::~Mp3Stream() = default;

void Mp3Stream::start(int rounds) {
    _roundsLeft = rounds;
    rewind();
}

// A failed seek ends the stream, as `read` has no way to report it.
void Mp3Stream::rewind() {
    _roundHadSamples = false;
    if (mpg123_seek(_decoder.get(), 0, SEEK_SET) < 0)
        _roundsLeft = 0;
}

void Mp3Stream::read(std::span<std::int16_t> samples) {
    auto* out = reinterpret_cast<unsigned char*>(samples.data());
    std::size_t wanted = samples.size_bytes();
    while (wanted > 0 && _roundsLeft != 0) {
        std::size_t done = 0;
        const int result = mpg123_read(_decoder.get(), out, wanted, &done);
        out += done;
        wanted -= done;
        _roundHadSamples = _roundHadSamples || done > 0;
        // With two rounds, the first end leaves 1 and rewinds, the second leaves 0 and stops.
        // Endless play stays at -1.
        if (result == MPG123_DONE) {
            // A round without samples would spin here for ever.
            if (!_roundHadSamples)
                _roundsLeft = 0;
            else if (_roundsLeft != ENDLESS)
                --_roundsLeft;
            if (_roundsLeft != 0)
                rewind();
        } else if (result != MPG123_OK && result != MPG123_NEW_FORMAT) {
            _roundsLeft = 0;
        } else if (done == 0 && result == MPG123_OK) {
            // No samples and no reason given: leave the loop rather than hold up the audio
            // callback. The rounds are kept, so the next `read` tries again.
            break;
        }
    }
    // `wanted` counts the bytes still unfilled, and zero bytes are silence in signed 16-bit
    // samples.
    std::fill_n(out, wanted, 0);
}

}  // namespace engine
