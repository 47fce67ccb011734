/*
 * Scrolls one content child by giving it the negative scroll position as its y. Touches, the wheel
 * and the frame tick only change the motion; advance notices that the content lies elsewhere and
 * invalidates, and the next draw moves it. Draw must lay out the content first, then set the range
 * from its height, and only then show the visible part.
 */
#include "engine/ui/ScrollContainer.h"

#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Theme.h"

namespace engine::ui {
namespace {

/// A touch that moves less is still a tap.
constexpr double DRAG_THRESHOLD = 10;
constexpr double WHEEL_STEP = 80;
constexpr double SHORTEST_THUMB = 40;
/// How far beside the thumb a touch still takes hold of it.
constexpr double THUMB_REACH = 8;

}  // namespace

ScrollContainer::ScrollContainer() {
    _content->setPlacement({.left = 0, .right = 0});
    Control::addChildAt(_content, 0);
    _subscriptions += touched.connect([this](const Touch& touch) { onTouch(touch); });
    _subscriptions += removedFromStage.connect([this] { endDrag(); });
    _subscriptions += Runtime::get().enterFrame.connect([this](double seconds) { advance(seconds); });
}

void ScrollContainer::setScrollPosition(double position) {
    // Brings the range up to date before the jump, in case the content has changed since the last
    // validation.
    validate();
    _motion.jumpTo(position);
    invalidate();
}

Size ScrollContainer::measureContent() {
    // The measurement must not depend on how far the content is scrolled; showVisibleContent puts
    // it back when drawing.
    _content->setY(0);
    return Control::measureContent();
}

void ScrollContainer::draw() {
    Control::draw();
    clipRect = area();
    // Content 900 high in a view of 300 gives a range of 600; content that fits gives 0, and then
    // no drag begins.
    _motion.setRange(std::max(_content->height() - height(), 0.0));
    showVisibleContent();
}

void ScrollContainer::showVisibleContent() {
    _content->setY(-scrollPosition());
}

void ScrollContainer::advance(double seconds) {
    _motion.advance(seconds);
    if (_content->y() != -scrollPosition())
        invalidate();
}

void ScrollContainer::onTouch(const Touch& touch) {
    const Point local = globalToLocal(touch.position);
    if (touch.phase == TouchPhase::Began && !_drag && _motion.range() > 0)
        beginDrag(touch.id, local);
    if (!_drag || _drag->touchId != touch.id)
        return;
    if (touch.phase == TouchPhase::Moved)
        moveDrag(local.y);
    if (touch.phase == TouchPhase::Ended)
        endDrag();
    else if (_drag->started)
        Stage::get().claimTouch(touch.id);
}

void ScrollContainer::beginDrag(int touchId, Point local) {
    const Rect grip = thumb();
    const bool onThumb =
        Rect::between(grip.x - THUMB_REACH, grip.y, grip.right(), grip.bottom()).contains(local);
    // A touch that stops a flick is not meant for the row that happens to pass under it.
    _drag = Drag{touchId, local.y, onThumb, _motion.isFast()};
    _motion.grab();
}

void ScrollContainer::moveDrag(double y) {
    // Until the drag starts, the first y is kept: from 100 to 106 nothing moves, and at 112 the
    // whole 12 is applied.
    _drag->started = _drag->started || std::abs(y - _drag->y) >= DRAG_THRESHOLD;
    if (!_drag->started)
        return;
    const double distance = y - std::exchange(_drag->y, y);
    // The thumb's free way stands for the whole range: in a view of 300 with a range of 600 the
    // thumb is 100 long, so 10 pixels scroll 10 * 600 / 200 = 30.
    if (_drag->onThumb)
        _motion.jumpTo(scrollPosition() +
                       distance * _motion.range() / std::max(height() - thumb().height, 1.0));
    else
        _motion.dragBy(-distance);
}

void ScrollContainer::endDrag() {
    _drag.reset();
    _motion.release();
}

bool ScrollContainer::onWheel(double notches) {
    _motion.glideBy(-notches * WHEEL_STEP);
    return _motion.range() > 0;
}

Rect ScrollContainer::thumb() const {
    const double thickness = Theme::get().stock.scrollThumb.naturalSize().width;
    const double length = std::max(height() * height() / (height() + _motion.range()), SHORTEST_THUMB);
    // Divides by the range, which must be above zero here. The clamp keeps the thumb in its track
    // when the position lies outside the range.
    const double progress = std::clamp(scrollPosition() / _motion.range(), 0.0, 1.0);
    return {width() - thickness, (height() - length) * progress, thickness, length};
}

void ScrollContainer::render(Batcher& batcher, const DrawState& state) {
    Control::render(batcher, state);
    if (_motion.range() <= 0)
        return;
    const Rect rect = thumb();
    Theme::get().stock.scrollThumb.draw(
        batcher, state.child(Matrix::translation({rect.x, rect.y}), 1, BlendMode::Auto), rect.size());
}

DisplayObject* ScrollContainer::hitTest(Point local) {
    DisplayObject* hit = Control::hitTest(local);
    // Takes touches on its empty parts even without a background, so a drag can begin between the
    // children.
    return hit || !letsTouchIn(local) || !area().contains(local) ? hit : this;
}

}  // namespace engine::ui
