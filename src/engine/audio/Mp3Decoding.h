#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// Decodes a whole MP3 file into 16-bit stereo, left and right in turn, with exactly the samples that the
/// encoder's tag gives, and those of the mixer. A file of one channel is made stereo as the mixer does it.
/// Safe on any thread, several at once. Throws `std::runtime_error` with the cause when the bytes are no MP3
/// at `sampleRate`.
std::vector<std::int16_t> decodeMp3(std::span<const std::uint8_t> mp3, int sampleRate);

}  // namespace engine
