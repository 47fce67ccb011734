/*
 * Centres the score bar and puts a text field of the bar's full width on its bone, starting at "0"
 * until `setScore` changes it.
 */
#include "game/run/hud/FreeRunScore.h"

namespace game {

using namespace engine;

FreeRunScore::FreeRunScore() : HudPiece(takeArmature("score_bar")) {
    centreAcross();
    _textField = std::make_shared<TextField>(display().width(), 40, "0",
                                             TextFormat{.font = "agencyb22", .size = 25, .bold = true});
    fillBone("score_field_container", _textField);
    show(true);
}

}  // namespace game
