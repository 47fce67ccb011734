#pragma once

#include "bake/sound/Recipe.h"
#include "bake/sound/RecipeLine.h"

namespace bake {

Placement readPlacement(RecipeLine& line);

/// The voice of a line that began with the word `wave`. Throws `std::invalid_argument`.
Voice readVoice(std::string_view wave, RecipeLine& line);

}  // namespace bake
