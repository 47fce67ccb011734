#pragma once

#include "game/run/hud/HudPiece.h"

namespace game {

/// Flies the "x2" of double scores to the right end of the score bar, where it stays.
class MultipleScoreHud : public HudPiece {
public:
    static constexpr double WIDTH_FRERUN_SCORE = 160;
    static constexpr double DELTA_HEIGHT_HUD_FREERUN_AND_X2 = 3;

    MultipleScoreHud(engine::ArmaturePtr text, engine::Point from);

    void update(double seconds);

private:
    engine::Point _start;
    engine::Point _end;
    double _flightTime = 0;
    double _flightLength;
    engine::Subscription _completion;
};

}  // namespace game
