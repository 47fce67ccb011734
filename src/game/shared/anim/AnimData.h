#pragma once

#include "game/shared/anim/QuadVector.h"

#include <map>

namespace game {

/// One baked animation.
struct AnimData {
    std::string name;
    std::vector<QuadVector> frameData;
    std::map<int, std::string> eventData;  ///< the labels, by frame
};

/// All that a sheet stream holds.
struct SheetData {
    std::string name;
    int fps = 0;
    std::vector<AnimData> animations;
};

}  // namespace game
