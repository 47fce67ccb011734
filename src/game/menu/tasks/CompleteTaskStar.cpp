/*
 * Keeps two flags, done and animating, and works out the movie's frame from them in updateView,
 * which the setters and addClip call. A call made before the clip exists is therefore not lost, as
 * addClip applies the flags later.
 */
#include "game/menu/tasks/CompleteTaskStar.h"

#include "game/core/sounds/BrakkoSounds.h"

namespace game {

CompleteTaskStar::CompleteTaskStar() : SwfLoader("swf/menu/start.swf") {}

void CompleteTaskStar::setStatus(bool done) {
    _status = done;
    updateView();
}

void CompleteTaskStar::startAnimation() {
    needAnimation = false;
    _animationStarted = true;
    updateView();
}

void CompleteTaskStar::addClip() {
    SwfLoader::addClip();
    updateView();
}

void CompleteTaskStar::enterFrameHandler() {
    SwfLoader::enterFrameHandler();
    if (_animationStarted && _movieClip->currentFrame() == _movieClip->totalFrames()) {
        // Cleared before the signal goes out, so that the next frame does not report the same
        // animation again.
        _animationStarted = false;
        _movieClip->stop();
        animationComplete.emit();
    }
}

void CompleteTaskStar::updateView() {
    if (!_movieClip)
        return;
    if (_status && _animationStarted) {
        _movieClip->gotoAndPlay(1);
        BrakkoSounds::get().taskStarAnim();
    } else {
        _movieClip->gotoAndStop(_status && !needAnimation ? _movieClip->totalFrames() : 1);
    }
}

}  // namespace game
