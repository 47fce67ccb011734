#pragma once

#include "game/shared/anim/AnimData.h"

namespace engine {
class Armature;
}

namespace game {

class SheetSampler {
public:
    /// Plays each animation of the armature once and notes every frame.
    static SheetData sample(engine::Armature& armature, int fps);
};

}  // namespace game
