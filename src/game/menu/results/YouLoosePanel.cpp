/*
 * Shows up to five lives as clips and plays the emptying of the one just lost. onMovieLoaded finds
 * the clips before initLives sets them, and enterFrameHandler ends the animation.
 */
#include "game/menu/results/YouLoosePanel.h"

#include "game/core/PlayerData.h"
#include "game/core/sounds/BrakkoSounds.h"

using namespace engine;

namespace game {

YouLoosePanel::YouLoosePanel() : SwfLoader("swf/menu/youlose.swf") {}

// With 2 lives left, clips 0 and 1 stand on their first frame and 2 to 4 on their last; clip 2
// then plays from its first frame.
void YouLoosePanel::initLives(bool refill) {
    const std::size_t left = PlayerData::get().lives();
    for (std::size_t i = 0; i < _lives.size(); ++i)
        if (_lives[i])
            _lives[i]->gotoAndStop(i < left ? 1 : _lives[i]->totalFrames());

    // With five or more lives left there is no slot to empty, and the index would run past the
    // array.
    _emptying = !refill && left < _lives.size() ? _lives[left] : nullptr;
    if (_emptying)
        _emptying->gotoAndPlay(1);
}

void YouLoosePanel::onMovieLoaded(MovieClipPtr movie) {
    SwfLoader::onMovieLoaded(std::move(movie));
    _movieClip->stop();
    for (std::size_t i = 0; i < _lives.size(); ++i)
        _lives[i] = findChild("life" + std::to_string(i + 1));
    initLives();
    BrakkoSounds::get().gameLose();
}

void YouLoosePanel::enterFrameHandler() {
    SwfLoader::enterFrameHandler();
    if (_emptying && _emptying->currentFrame() == _emptying->totalFrames())
        std::exchange(_emptying, nullptr)->stop();
}

}  // namespace game
