/*
 * Plays "press" on a touch and emits `pressed` when that animation completes, not at the touch
 * itself.
 */
#include "game/run/hud/PauseButton.h"

#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"

namespace game {

using namespace engine;

PauseButton::PauseButton() : HudPiece(takeArmature("pause")) {
    display().setX(Stage::get().stageWidth() - display().width());
    _events += display().touched.connect([this](const Touch& touch) {
        if (touch.phase == TouchPhase::Began)
            anim().play("press", {.loops = 1});
    });
    _events += anim().completed.connect([this](const std::string&) { pressed.emit(); });
    // The button advances itself from the runtime's frames, so a press also plays to its end when
    // `RunHud::update` is not called.
    _events += Runtime::get().enterFrame.connect([this](double seconds) { anim().advanceTime(seconds); });
    show(true);
}

}  // namespace game
