/*
 * Shows the energy as one of the "life" animations, held at its start while energy is steady or
 * gained and run when it is lost. The nuts are a text on the "cog" bone, whose marker gives the
 * field its width before it is replaced.
 */
#include "game/run/hud/PlayerStat.h"

namespace game {

using namespace engine;

PlayerStat::PlayerStat() : HudPiece(takeArmature("stat")) {
    showThirds(_curValue, false);
    _textField = std::make_shared<TextField>(
        markerOf(anim(), "cog").width, 40, "0",
        TextFormat{.font = "agencyb22", .size = 22, .bold = true, .hAlign = HAlign::Right});
    _textField->setPosition({-25, -13});
    fillBone("cog", _textField);
    show(true);
}

void PlayerStat::updateValue(double thirds) {
    const int whole = toInt(std::floor(thirds));
    // From 3 to 2.4 the floor is 2, so "life3" runs and ends at two. From 1 to 2 "life2" stands at
    // its start.
    if (whole != _curValue)
        showThirds(std::max(whole, _curValue), whole < _curValue);
    _curValue = whole;
}

void PlayerStat::update(double seconds) {
    if (_playing)
        anim().advanceTime(seconds);
}

void PlayerStat::showThirds(int thirds, bool losing) {
    // The animation begins with that many thirds and ends with one less.
    anim().play("life" + std::to_string(thirds), {.loops = 1});
    _playing = losing;
}

}  // namespace game
