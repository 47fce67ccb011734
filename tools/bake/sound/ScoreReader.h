#pragma once

#include "bake/sound/Recipe.h"

namespace bake {

/// Appends notes such as `C4 E4*2 . C4+E4+G4*4! |` to a score. Throws `std::invalid_argument`.
void readNotes(std::string_view text, Score& score);

}  // namespace bake
