#pragma once

#include "bake/sound/Audio.h"

#include <string>

namespace bake {

/// English speech without silence around it. The speech library has global state: call this from one
/// thread, and expect the same samples only from the same calls in a fresh process. Throws
/// `std::runtime_error`.
Samples speak(const std::string& text, int wordsPerMinute);

}  // namespace bake
