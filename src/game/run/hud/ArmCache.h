#pragma once

#include "game/run/hud/HudPiece.h"

namespace game {

/// The developer's overlay.
class ArmCache : public HudPiece {
public:
    ArmCache();
};

}  // namespace game
