/*
 * Plays the movie of the lives and their countdown. showLives() starts the clips of newly arrived
 * lives, emits `changed` and plays the timer's "hide" section, after which `completed` tells the
 * owner that the countdown may return through animShowTimer(). The seconds are stored apart from
 * the movie, so they can be set before it exists and are written once it does.
 */
#include "game/menu/regeneration/regenerationInfoView.h"

#include "engine/display/TextField.h"
#include "game/core/localization/Local.h"

#include <algorithm>

using namespace engine;

namespace game {

namespace {

constexpr double LETTER_SPACING = 6;

std::string twoDigits(unsigned number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

// Called each frame, because a playing clip would otherwise loop. A life thus plays in once and
// rests on its last frame.
void restOnLastFrame(const MovieClipPtr& clip) {
    if (clip && clip->currentFrame() == clip->totalFrames())
        clip->stop();
}

bool isOnLabel(const MovieClip& clip) {
    return std::ranges::count(clip.labels(), clip.currentFrame(), &FrameLabel::frame) > 0;
}

}  // namespace

void regenerationInfoView::showLives(unsigned count) {
    if (!_timerAnim || count > _lives.size())
        return;
    bool arrived = false;
    for (unsigned slot = 0; slot < count; ++slot) {
        const MovieClipPtr& life = _lives[slot];
        // A clip resting on frame 1 has not been lit yet. One that was just started may still be
        // on frame 1 but is playing, so it is not counted twice. With a count of 2 and the first
        // slot lit, only the second plays.
        if (life && life->currentFrame() == 1 && !life->isPlaying()) {
            life->play();
            arrived = true;
        }
    }
    if (!arrived)
        return;
    if (_clock)
        _clock->gotoAndPlay(1);
    playTimer("hide", [this] {
        _timerAnim->alpha = 0;
        completed.emit();
    });
    changed.emit();
}

void regenerationInfoView::animShowTimer() {
    if (!_timerAnim)
        return;
    _timerAnim->alpha = 1;
    playTimer("show", [] {});
}

void regenerationInfoView::setTimer(unsigned seconds) {
    _seconds = seconds;
    if (_movieClip)
        writeTimer();
}

void regenerationInfoView::addClip() {
    SwfLoader::addClip();
    // A slot missing from the movie stays null and is passed over later. The others start unlit,
    // so the next showLives() also plays in the lives the player already has.
    for (std::size_t slot = 0; slot < _lives.size(); ++slot)
        if ((_lives[slot] = findChild("life" + std::to_string(slot + 1))))
            _lives[slot]->gotoAndStop(1);
    if ((_clock = findChild("clock")))
        _clock->gotoAndStop(1);
    if ((_timerAnim = findChild("timer_anim")))
        _timerAnim->gotoAndStop(_timerAnim->frameOf("view").value_or(1));
    writeTimer();
}

void regenerationInfoView::removeClip() {
    SwfLoader::removeClip();
    // The frame handler uses _timerAnim, so it has to end before the pointer is cleared.
    _timerFrames.cancel();
    _lives = {};
    _clock = _timerAnim = nullptr;
}

void regenerationInfoView::enterFrameHandler() {
    SwfLoader::enterFrameHandler();
    std::ranges::for_each(_lives, restOnLastFrame);
    restOnLastFrame(_clock);
}

void regenerationInfoView::playTimer(std::string_view label, std::function<void()> done) {
    const int start = _timerAnim->frameOf(label).value_or(1);
    _timerAnim->gotoAndPlay(start);
    _timerFrames = _timerAnim->enterFrame.connect([this, start, done = std::move(done)] {
        // A section runs from its label to the next one. With "hide" at frame 10 and the next
        // label at 20, frames 10 to 19 pass; at 20 the clip returns to "view" and `done` runs,
        // which lets showLives() make the resting clip invisible.
        if (_timerAnim->currentFrame() == start || !isOnLabel(*_timerAnim))
            return;
        _timerFrames.cancel();
        _timerAnim->gotoAndStop(_timerAnim->frameOf("view").value_or(1));
        done();
    });
}

void regenerationInfoView::writeTimer() const {
    // 125 seconds give "02" minutes and "05" seconds, each followed by its localized unit. Minutes
    // above 99 keep their third digit.
    for (const auto& [unit, value] : {std::pair{"min", _seconds / 60}, {"sec", _seconds % 60}}) {
        if (const auto field = findChild<TextField>(unit)) {
            TextFormat format = field->format();
            format.letterSpacing = LETTER_SPACING;
            field->setFormat(format);
            field->setText(twoDigits(value) + Local::get(unit));
        }
    }
}

}  // namespace game
