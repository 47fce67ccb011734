#pragma once

#include "game/run/hud/HudPiece.h"

namespace game {

class PauseButton : public HudPiece {
public:
    PauseButton();

    /// When the press has played.
    engine::Signal<> pressed;

private:
    engine::Subscriptions _events;
};

}  // namespace game
