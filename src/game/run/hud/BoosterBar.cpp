/*
 * Runs the booster's bar in two phases, a steady fall and then a blink, while `_timeLeft` counts
 * the whole duration. The animation's end starts the blink, but the counter ends the booster.
 * `setBooster` does not put the bar on the stage; the owner calls `show` after it.
 */
#include "game/run/hud/BoosterBar.h"

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "game/menu/GameTheme.h"
#include "game/shared/Params.h"

namespace game {

using namespace engine;

namespace {
constexpr std::string_view RUNNING_DOWN = "booster_left";
}

// The icon's size is taken from the marker now, since `setBooster` replaces what the bone shows.
BoosterBar::BoosterBar()
    : HudPiece(takeArmature("booster_left")), _iconSize(markerOf(anim(), "booster").size()) {
    constexpr double BOTTOM_MARGIN = 30;
    centreAcross();
    display().setY(Stage::get().stageHeight() - display().height() - BOTTOM_MARGIN);
    _completion = anim().completed.connect([this](const std::string& animation) {
        if (animation == RUNNING_DOWN)
            blink();
    });
}

void BoosterBar::setBooster(double duration, std::string_view icon) {
    // All is read before the bar changes, so that it stays as it was when something is wrong.
    const double steady = duration - Params::get().number("blinkProportion");
    const auto picture = std::make_shared<Image>(GameTheme::texture(icon));
    picture->setWidth(_iconSize.width);
    picture->setHeight(_iconSize.height);
    _timeLeft = duration;
    fillBone("booster", picture);
    // With a duration of 10 and a `blinkProportion` of 3 the bar falls for 7 seconds and blinks
    // for 3. With a duration of 3 or less it blinks at once.
    if (steady > 0)
        anim().play(RUNNING_DOWN, {.duration = steady, .loops = 1});
    else
        blink();
}

void BoosterBar::stopBooster() {
    // With no time left, a later `show(true)` does not bring the bar back.
    _timeLeft = 0;
    hide();
}

void BoosterBar::update(double seconds) {
    if (_timeLeft <= 0)
        return;
    anim().advanceTime(seconds);
    if ((_timeLeft -= seconds) <= 0)
        stopBooster();
}

void BoosterBar::blink() {
    anim().play("booster_end", {.loops = Armature::FOREVER});
}

}  // namespace game
