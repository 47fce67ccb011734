#pragma once

#include "game/run/hud/HudPiece.h"

namespace game {

/// The active booster's icon, and a bar that runs down and blinks over its last seconds.
class BoosterBar : public HudPiece {
public:
    BoosterBar();

    void setBooster(double duration, std::string_view icon);
    void stopBooster();
    void update(double seconds);
    /// It shows only while it plays.
    void show(bool on) { HudPiece::show(on && _timeLeft > 0); }

private:
    void blink();

    engine::Size _iconSize;
    double _timeLeft = 0;
    engine::Subscription _completion;
};

}  // namespace game
