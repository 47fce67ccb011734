#pragma once

#include "game/run/hud/HudPiece.h"

namespace game {

/// How far through a campaign level the hero is.
class StageProgress : public HudPiece {
public:
    explicit StageProgress(double stageLength);

    void updateStage(double heroX);
    /// From now on the bar no longer follows the hero. `done` runs at the animation's end, unless the
    /// subscription has ended by then; at once, with nothing to hold, when the bar has no such animation.
    engine::Subscription playAnim(std::string_view animation, std::function<void()> done);
    void updateAnim(double seconds);

private:
    double _stageLength;
    double _curTime = 0;
    bool _finishing = false;
};

}  // namespace game
