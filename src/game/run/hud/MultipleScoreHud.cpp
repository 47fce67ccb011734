/*
 * Moves the text in a straight line from `from` to the score bar while "fly" plays, then leaves it
 * there blinking.
 */
#include "game/run/hud/MultipleScoreHud.h"

#include "engine/display/Stage.h"

namespace game {

using namespace engine;

MultipleScoreHud::MultipleScoreHud(ArmaturePtr text, Point from)
    : HudPiece(std::move(text)), _start(from), _flightLength(anim().durationOf("fly")) {
    anim().play("fly", {.loops = 1});
    const Rect marker = markerOf(anim(), "bonex2");
    // The marker's centre goes to the right edge of a centred bar 160 wide: on a stage of 960 that
    // is 560, so a centre at 50 puts the display at 510. The marker's top ends 3 above the
    // stage's.
    _end = {(Stage::get().stageWidth() + WIDTH_FRERUN_SCORE) / 2 - marker.centre().x,
            -marker.y - DELTA_HEIGHT_HUD_FREERUN_AND_X2};
    _completion = anim().completed.connect(
        [this](const std::string&) { anim().play("blink2", {.loops = Armature::FOREVER}); });
    display().setPosition(from);
    show(true);
}

void MultipleScoreHud::update(double seconds) {
    _flightTime += seconds;
    display().setPosition(
        _flightTime < _flightLength ? _start + (_end - _start) * (_flightTime / _flightLength) : _end);
    anim().advanceTime(seconds);
}

}  // namespace game
