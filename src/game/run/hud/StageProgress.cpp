/*
 * Uses the hero's x as the clock of one long animation, so the bar moves with distance and not
 * with time. `playAnim` ends that for good: from then on `updateStage` does nothing and
 * `updateAnim` moves the bar by seconds.
 */
#include "game/run/hud/StageProgress.h"

namespace game {

using namespace engine;

StageProgress::StageProgress(double stageLength)
    : HudPiece(takeArmature("stage_progress")), _stageLength(stageLength) {
    // One unit of its time is one pixel of the way.
    anim().play("progress", {.duration = std::max(stageLength, 1.0), .loops = 1});
    centreAcross();
    show(true);
}

void StageProgress::updateStage(double heroX) {
    if (_finishing || _curTime >= _stageLength)
        return;
    const double x = std::max(heroX, 0.0);
    // `advanceTime` takes a step, not a position: going from 120 to 150 advances by 30, and a hero
    // who moves back gives a negative step.
    anim().advanceTime(x - std::exchange(_curTime, x));
}

Subscription StageProgress::playAnim(std::string_view animation, std::function<void()> done) {
    _finishing = true;
    if (!anim().hasAnimation(animation)) {
        done();
        return {};
    }
    anim().play(animation, {.loops = 1});
    return anim().completed.connect([done = std::move(done)](const std::string&) { done(); });
}

void StageProgress::updateAnim(double seconds) {
    if (_finishing)
        anim().advanceTime(seconds);
}

}  // namespace game
