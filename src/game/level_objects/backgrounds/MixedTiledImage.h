#pragma once

#include "game/level_objects/backgrounds/TileStrip.h"

namespace game {

/// A strip of the pictures that the wall's "tileQueue" names, over and over.
class MixedTiledImage : public TileStrip {
public:
    MixedTiledImage(engine::Record wall, engine::Record descriptor);
};

}  // namespace game
