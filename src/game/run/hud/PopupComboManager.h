#pragma once

#include "game/shared/anim/BatchSheetAnim.h"

namespace game {

/// Shows one word of praise at a time over the run.
class PopupComboManager {
public:
    static PopupComboManager& getInstance();

    /// Until it completes. While one shows, another is dropped.
    void show(BatchSheetAnimPtr anim);
    void update(double seconds);
    void clear();

private:
    BatchSheetAnimPtr _anim;
    engine::Subscription _completed;
};

}  // namespace game
