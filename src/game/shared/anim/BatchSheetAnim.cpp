/*
 * Plays the animations of a shared sheet: `play` picks one and resets the clock, `advanceTime`
 * moves the clock and sends the events, and drawing and measuring look up the frame for the
 * current time. Listeners run in the middle of a step and may call `play` themselves. `_playCount`
 * reveals this: code that emits compares the count before and after, and leaves the new playback's
 * state alone when it has changed.
 */
#include "game/shared/anim/BatchSheetAnim.h"

#include "engine/display/Batcher.h"
#include "engine/framework/GameObject.h"
#include "game/shared/Assert.h"
#include "game/shared/anim/BatchSheet.h"

using namespace engine;

namespace game {
namespace {

const std::string NO_ANIMATION;

// The union of the quads' boxes, each taken from texture space through the player's space to the
// target's. Transparent and invisible quads do not count; if none is left, there are no bounds.
std::optional<Rect> measureFrame(const QuadVector* frame, const Matrix& toTarget) {
    std::optional<Rect> bounds;
    if (!frame)
        return bounds;
    for (const BatchQuad& quad : frame->data) {
        if (quad.alpha == 0 || !quad.visible)
            continue;
        const Rect box =
            (toTarget * quad.matrix).apply(Rect{0, 0, quad.texture->width(), quad.texture->height()});
        bounds = bounds ? bounds->united(box) : box;
    }
    return bounds;
}

// Checks for the animation first, because `getBone` asserts that the sheet holds it.
const Bone* firstBone(const BatchSheet& sheet, std::string_view animation, std::string_view bone) {
    return sheet.hasAnimation(animation) ? sheet.getBone(animation, 0, bone) : nullptr;
}

}  // namespace

BatchSheetAnim::BatchSheetAnim(std::shared_ptr<const BatchSheet> sheet) : _batchSheet(std::move(sheet)) {
    assertThat(_batchSheet != nullptr);
}

// The sheet is asked before the clock is reset, so the name is checked first. Raising `_playCount`
// tells a step still under way that its remaining events are stale; `stop` does not raise it, so
// it does not cut them off.
void BatchSheetAnim::play(std::string_view animation, bool loop) {
    _duration = _batchSheet->getAnimDuration(animation);
    _animation = _batchSheet->getAnimation(animation);
    _time = 0;
    _loop = loop;
    _isPlaying = true;
    _lastCheckedFrame = -1;
    ++_playCount;
}

void BatchSheetAnim::advanceTime(double seconds) {
    if (!_isPlaying)
        return;
    // A listener may drop the last pointer to the player while its members are still in use. The
    // player must therefore be owned by a `shared_ptr`.
    const auto keepAlive = shared_from_this();
    const double from = _time;
    _time += seconds;
    // Landing exactly on the end does not finish the animation yet; the next step that goes beyond
    // it does.
    if (_time <= _duration)
        scanLabels(from, _time);
    else if (_loop)
        wrap(from);
    else
        complete(from);
}

// With a duration of 1 s, a step of 0.2 s from 0.9 s leaves the clock at 0.1 s. The labels up to 1
// s come first, then `loopCompleted`, then those of the new pass up to 0.1 s.
void BatchSheetAnim::wrap(double from) {
    _time -= _duration;
    if (!scanLabels(from, _duration) || !announce(loopCompleted))
        return;
    // Otherwise the last label fired in the old pass would hold back the lower frames of the new
    // one.
    _lastCheckedFrame = -1;
    scanLabels(0, _time);
}

// The clock stays at the end, where the last frame is shown. `_isPlaying` is cleared before
// `completed` goes out, so that a listener's `play` is not undone afterwards.
void BatchSheetAnim::complete(double from) {
    _time = _duration;
    if (!scanLabels(from, _duration))
        return;
    _isPlaying = false;
    announce(completed);
}

bool BatchSheetAnim::scanLabels(double from, double to) {
    if (!frameEvent.hasListeners() || !_batchSheet->hasFrameEvents(animationID()))
        return true;
    const unsigned playCount = _playCount;
    const auto dispatch = [this, playCount](const BatchFrameEvent& event) {
        // After a listener has played again, the remaining labels belong to the old playback and
        // are swallowed.
        if (_playCount == playCount)
            frameEvent.emit(event);
    };
    const int lastFired = _batchSheet->checkFrameEvent(animationID(), from, to, dispatch, _lastCheckedFrame);
    // `play` has already set `_lastCheckedFrame` to -1; storing the old result would suppress
    // labels of the new playback.
    if (_playCount != playCount)
        return false;
    _lastCheckedFrame = lastFired;
    return true;
}

bool BatchSheetAnim::announce(const Signal<const std::string&>& signal) {
    const unsigned playCount = _playCount;
    // Listeners get a reference to the name, and `play` replaces `_animation`; the copy keeps the
    // name alive until all have run.
    const auto animation = _animation;
    signal.emit(animation->name);
    return _playCount == playCount;
}

const std::string& BatchSheetAnim::animationID() const {
    return _animation ? _animation->name : NO_ANIMATION;
}

bool BatchSheetAnim::hasAnimation(std::string_view animation) const {
    return _batchSheet->hasAnimation(animation);
}

double BatchSheetAnim::getDurationAnim(std::string_view animation) const {
    return hasAnimation(animation) ? _batchSheet->getAnimDuration(animation) : -1;
}

const Bone* BatchSheetAnim::getBone(std::string_view bone) const {
    return _batchSheet->getBone(animationID(), _time, bone);
}

Point BatchSheetAnim::getBoneCenterPos(std::string_view bone, const DisplayObject& target) const {
    const Bone* marker = getBone(bone);
    return matrixTo(&target).apply(marker ? marker->rect().centre() : Point{});
}

std::optional<Rect> BatchSheetAnim::getViewBounds() const {
    const Bone* marker = firstBone(*_batchSheet, "idle", "bounds");
    return marker ? std::optional(marker->rect()) : std::nullopt;
}

// Only the size of the picture counts, not its position. A picture of 100 by 80 and a marker
// centred on (30, 50) give (50 - 30, 40 - 50) = (20, -10). A frame with nothing to measure counts
// as 0 by 0.
std::optional<Point> BatchSheetAnim::getOffsetByBounds(std::string_view animation,
                                                       std::string_view bone) const {
    const Bone* marker = firstBone(*_batchSheet, animation, bone);
    if (!marker)
        return std::nullopt;
    const Rect picture = measureFrame(_batchSheet->getFrameByIdx(animation, 0), matrix()).value_or(Rect{});
    return Point{picture.width / 2, picture.height / 2} - marker->rect().centre();
}

void BatchSheetAnim::initOffsetByBounds(GameObject& target, std::string_view animation,
                                        std::string_view bone) const {
    if (const auto offset = getOffsetByBounds(animation, bone))
        target.setViewOffset(*offset);
}

void BatchSheetAnim::render(Batcher& batcher, const DrawState& state) {
    // Unplayed, it has no frame to show.
    if (!_animation)
        return;
    if (const QuadVector* frame = currentFrame()) {
        for (const BatchQuad& quad : frame->data)
            batcher.drawTexture(*quad.texture, state.child(quad.matrix, quad.alpha, quad.blendMode),
                                quad.color);
    }
}

std::optional<Rect> BatchSheetAnim::measure(const Matrix& toTarget) const {
    return measureFrame(currentFrame(), toTarget);
}

// The lookup goes through the sheet, not through `_animation`, so it asserts once the sheet has
// been disposed.
const QuadVector* BatchSheetAnim::currentFrame() const {
    return _batchSheet->getFrameByTime(animationID(), _time);
}

}  // namespace game
