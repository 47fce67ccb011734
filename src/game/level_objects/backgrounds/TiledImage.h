#pragma once

#include "game/level_objects/backgrounds/TileStrip.h"
#include "game/view/ViewFabric.h"

namespace game {

/// A strip of one picture.
class TiledImage : public TileStrip {
public:
    static constexpr int FIX_OFFSET = ViewFabric::FIX_OFFSET;

    /// From a record with "texture", "y" and "speedMult".
    explicit TiledImage(engine::Record strip);
};

}  // namespace game
