#pragma once

#include "bake/sound/Recipe.h"

namespace bake {

/// Plays every note of a sound and lets the room and the echo ring out. Throws `std::runtime_error`.
Stereo mix(const SoundRecipe& recipe);

}  // namespace bake
