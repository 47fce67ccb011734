#pragma once

#include <cstdint>
#include <span>
#include <sys/types.h>

struct mpg123_handle_struct;

/// What the whole decode and the stream of an MP3 file share: the bytes in memory that the library reads,
/// and the opening of a file in gapless mode. Not for use outside the audio back end.
namespace engine::mp3 {

struct Cursor {
    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;
};

/// Which channel counts the decoder may give.
enum class Channels { STEREO, AS_IN_FILE };

/// Opens `cursor`'s bytes in `decoder`, with 16-bit samples at every rate (so that a file at another rate
/// is named as such rather than as unreadable), and returns the samples of each channel in one round:
/// exactly those that the encoder's tag gives. Stores the file's channel count in `fileChannels`. Throws
/// `std::runtime_error` with the cause when the bytes are no MP3 at `sampleRate`.
std::int64_t open(mpg123_handle_struct* decoder, Cursor& cursor, Channels channels, int sampleRate,
                  int& fileChannels);

}  // namespace engine::mp3
