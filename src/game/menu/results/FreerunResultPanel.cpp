/*
 * Holds the two scores until the movie has loaded, then lets their comparison pick the frame, the
 * text clips and the sound.
 */
#include "game/menu/results/FreerunResultPanel.h"

#include "game/core/sounds/BrakkoSounds.h"

using namespace engine;

namespace game {

FreerunResultPanel::FreerunResultPanel(int score, int bestBefore)
    : SwfLoader("swf/menu/freerun_result.swf"), _score(score), _bestBefore(bestBefore) {}

void FreerunResultPanel::onMovieLoaded(MovieClipPtr movie) {
    SwfLoader::onMovieLoaded(std::move(movie));
    // A tie is no record: 500 against 500 stops on frame 1 and fills "result" and "price", without
    // the sound.
    const bool isRecord = _score > _bestBefore;
    _movieClip->gotoAndStop(isRecord ? 2 : 1);
    setClipText(findChild(isRecord ? "new_record" : "result"), std::to_string(_score));
    setClipText(findChild(isRecord ? "price_blue" : "price"), std::to_string(_bestBefore));
    if (isRecord)
        BrakkoSounds::get().newRecord();
    for (const char* clipName : {"record", "anim"})
        if (const MovieClipPtr clip = _movieClip->child(clipName))
            clip->play();
}

}  // namespace game
