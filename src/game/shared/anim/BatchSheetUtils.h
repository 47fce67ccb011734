#pragma once

#include "game/shared/anim/BatchSheetAnim.h"

namespace game {

class BatchSheetUtils {
public:
    /// An unplayed player on the run's sheet of that file or base name; null, and logged, when there is none.
    static BatchSheetAnimPtr createBatchSheetAnim(std::string_view pathOrName);
};

}  // namespace game
