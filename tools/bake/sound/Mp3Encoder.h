#pragma once

#include "bake/sound/Audio.h"

#include <cstdint>

namespace bake {

/// An MP3 file that decodes to exactly as many samples as `audio` has. The end of a `loop` also leads
/// into its start as smoothly as any other sample into the next. Throws `std::runtime_error`.
std::vector<std::uint8_t> encodeMp3(Stereo audio, bool loop);

}  // namespace bake
