#pragma once

#include "bake/sound/Recipe.h"

namespace bake {

/// Makes a mix fit to ship: a loop's overhang is laid over its start, an effect's inaudible tail is faded
/// and cut, and either is brought to its integrated loudness, with its peaks limited where they would pass
/// the ceiling, or as close to it as limiting allows. Throws `std::runtime_error` for silence.
void master(const SoundRecipe& recipe, Stereo& audio);

}  // namespace bake
