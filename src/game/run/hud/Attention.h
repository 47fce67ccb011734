#pragma once

#include "game/shared/anim/BatchSheetAnim.h"

namespace game {

/// The sign at the screen's right edge that warns of a rocket, for as long as it lives.
class Attention {
public:
    /// `y` on the stage.
    explicit Attention(double y);
    Attention(const Attention&) = delete;
    Attention& operator=(const Attention&) = delete;
    ~Attention();

    void update(double seconds);

private:
    BatchSheetAnimPtr _blink;
    engine::Subscription _completed;
};

}  // namespace game
