/*
 * Stops the gate movie on its open or closed frame and writes the player's stars and the required
 * ones into it. Exactly the required number counts as enough.
 */
#include "game/menu/unlock/UnlockLevelInfo.h"

using namespace engine;

namespace game {

void UnlockLevelInfo::addClip() {
    SwfLoader::addClip();
    const bool enough = _currentStar >= _requiredStar;
    _movieClip->gotoAndStop(findFrame(enough ? "free_unlock" : "unlock").value_or(1));
    if (!enough)
        playOnceThenIdle(findChild("timer_bg_anim"));
    setFieldText("left", std::to_string(_currentStar));
    setFieldText("slash", "/");
    setFieldText("right", std::to_string(_requiredStar));
}

void UnlockLevelInfo::playOnceThenIdle(const MovieClipPtr& clip) {
    if (!clip)
        return;
    clip->play();
    _plateFrames = clip->enterFrame.connect([plate = clip.get()] {
        // A plate without the label idle stays on its last frame.
        if (plate->currentFrame() == plate->totalFrames())
            plate->gotoAndStop(plate->frameOf("idle").value_or(plate->totalFrames()));
    });
}

}  // namespace game
