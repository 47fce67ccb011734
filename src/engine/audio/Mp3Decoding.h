#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// Decodes a whole MP3 file into 16-bit stereo at `sampleRate`, left and right in turn, with exactly the
/// samples that the encoder's tag gives. A file of one channel or at another rate is converted as the mixer
/// converts it. Safe on any thread, several at once. Throws `std::runtime_error` with the cause when the
/// bytes are no MP3.
std::vector<std::int16_t> decodeMp3(std::span<const std::uint8_t> mp3, int sampleRate);

}  // namespace engine
