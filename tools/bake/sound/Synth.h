#pragma once

#include "bake/sound/Recipe.h"

#include <cstdint>

namespace bake {

/// One note of a voice, with its release. `seed` chooses the noise.
Samples synthesise(const Voice& voice, double noteHertz, double noteLength, std::uint32_t seed);

}  // namespace bake
