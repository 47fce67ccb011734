#pragma once

#include "engine/display/TextField.h"
#include "game/run/hud/HudPiece.h"

namespace game {

/// The hero's energy, in thirds, and the nuts gathered.
class PlayerStat : public HudPiece {
public:
    PlayerStat();

    void setValue(unsigned nuts) { _textField->setText(std::to_string(nuts)); }
    void updateValue(double thirds);
    void update(double seconds);

private:
    void showThirds(int thirds, bool losing);

    bool _playing = false;
    int _curValue = 3;
    std::shared_ptr<engine::TextField> _textField;
};

}  // namespace game
