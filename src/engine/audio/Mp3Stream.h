#pragma once

#include "engine/codec/Bytes.h"

#include <cstdint>
#include <memory>
#include <span>

#include "engine/audio/Mp3Reader.h"

namespace engine {

/// An MP3 file in memory, decoded a little at a time into 16-bit stereo, one round after another. A round
/// holds exactly the samples that the encoder's tag gives, so the seam of a loop is exact to the sample.
/// Holds the decoder's state, about 70 kB, beside the shared bytes.
class Mp3Stream {
public:
    /// Throws `std::runtime_error` with the cause when the bytes are no MP3 at `sampleRate`.
    Mp3Stream(std::shared_ptr<const Bytes> mp3, int sampleRate);
    ~Mp3Stream();

    Mp3Stream(const Mp3Stream&) = delete;
    Mp3Stream& operator=(const Mp3Stream&) = delete;

    /// Samples of each channel in one round.
    std::int64_t frames() const { return _frames; }

    /// From the start, for `rounds` rounds or without end for -1; silence after them.
    void start(int rounds);

    /// Fills `samples`, left and right in turn. Allocates nothing and never throws, for it runs in the audio
    /// callback; a frame that cannot be decoded ends the stream, so that it falls silent.
    void read(std::span<std::int16_t> samples);

private:
    struct Close {
        void operator()(mpg123_handle_struct* decoder) const;
    };

    void rewind();

    std::shared_ptr<const Bytes> _bytes;
    mp3::Cursor _cursor;
    std::unique_ptr<mpg123_handle_struct, Close> _decoder;
    std::int64_t _frames = 0;
    int _roundsLeft = 0;
    bool _roundHadSamples = false;
};

}  // namespace engine
