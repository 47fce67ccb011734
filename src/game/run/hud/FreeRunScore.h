#pragma once

#include "engine/display/TextField.h"
#include "game/run/hud/HudPiece.h"

namespace game {

/// The free run's score, at the top of the screen.
class FreeRunScore : public HudPiece {
public:
    FreeRunScore();

    void setScore(int score) { _textField->setText(std::to_string(score)); }

private:
    std::shared_ptr<engine::TextField> _textField;
};

}  // namespace game
