#pragma once

#include "bake/sound/Recipe.h"

namespace bake {

/// Makes a mix fit to ship: a loop's overhang is laid over its start, an effect's inaudible tail is faded
/// and cut, and either is brought to its loudness as far as it can be without clipping.
/// Throws `std::runtime_error` for silence.
void master(const SoundRecipe& recipe, Stereo& audio);

}  // namespace bake
