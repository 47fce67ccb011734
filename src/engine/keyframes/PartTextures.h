#pragma once

#include <span>
#include <vector>

#include "engine/display/TextureAtlas.h"
#include "engine/keyframes/PartTable.h"

namespace engine {

/// The texture of each part, from whichever page has it. Throws `DataError` when none does.
std::vector<TexturePtr> texturesOf(const std::vector<Part>& parts, std::span<const TextureAtlas> pages);

}  // namespace engine
