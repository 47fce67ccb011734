/*
 * Resolves a control's size and keeps its layout up to date. A size comes from the placement, else
 * from the parent's stretch, else from the last measurement. A change marks the control and queues
 * it once while it is on stage. Validation then commits, measures and draws, and invalidates the
 * parent if the size came out different, so a change climbs only as far as sizes change.
 */
#include "engine/ui/Control.h"

#include "engine/runtime/Uncaught.h"
#include "engine/ui/AnchorLayout.h"
#include "engine/ui/Theme.h"
#include "engine/ui/ValidationQueue.h"

namespace engine::ui {

void Control::setPlacement(Placement placement) {
    // The new style is taken out and the current name put in its place, because setStyle returns
    // early for a name that is already stored. An empty style keeps the old one.
    std::string style = std::exchange(placement.style, _placement.style);
    for (const auto length : {&Placement::width, &Placement::height, &Placement::maxWidth})
        if (!(placement.*length))
            placement.*length = _placement.*length;
    _placement = std::move(placement);
    if (!style.empty())
        setStyle(std::move(style));
    invalidate();
    invalidateParent();
}

void Control::setStyle(std::string name) {
    if (name == _placement.style)
        return;
    _placement.style = std::move(name);
    if (_initialized)
        Theme::get().applyStyle(*this);
}

void Control::setBackground(Skin skin) {
    _background = std::move(skin);
    invalidate();
}

void Control::setWidth(double width) {
    if (std::exchange(_placement.width, width) != width)
        invalidate();
}

void Control::setHeight(double height) {
    if (std::exchange(_placement.height, height) != height)
        invalidate();
}

void Control::setSize(Size size) {
    setWidth(size.width);
    setHeight(size.height);
}

void Control::stretch(Length width, Length height) {
    if (width == _stretchedWidth && height == _stretchedHeight)
        return;
    _stretchedWidth = width;
    _stretchedHeight = height;
    invalidate();
}

void Control::invalidate() {
    if (!std::exchange(_invalid, true) && onStage())
        ValidationQueue::get().add(*this);
}

void Control::invalidateParent() const {
    if (auto* control = dynamic_cast<Control*>(parent()))
        control->invalidate();
}

void Control::validate() {
    if (!_invalid || _validating)
        return;
    // A handler of `resized` may drop the last owner, so this pointer keeps the control alive to
    // the end.
    const DisplayObjectPtr self = weak_from_this().lock();
    _validating = true;
    _invalid = false;  // so that an invalidation while drawing waits for the next round
    guarded([this] {
        commit();
        if (!fixedWidth() || !fixedHeight()) {
            _measured = measureContent();
            // Only a measured width is bounded: 300 with a maximum of 200 becomes 200, while a
            // fixed 300 stays.
            _measured.width = std::min(_measured.width, _placement.maxWidth.value_or(_measured.width));
        }
        draw();
    });
    _validating = false;

    if (std::exchange(_validatedSize, size()) != size()) {
        invalidateParent();
        resized.emit();
    }
}

Size Control::measureContent() {
    const Size content = measureAnchored(*this, fixedWidth(), fixedHeight());
    const Size skin = _background.naturalSize();
    return {std::max(content.width, skin.width), std::max(content.height, skin.height)};
}

void Control::draw() {
    layOutAnchored(*this, size());
}

void Control::onAddedToStage() {
    // The flag may be set from before the control was on stage, when nothing was queued. As
    // invalidate would then skip the queue, the control is added directly.
    _invalid = true;
    ValidationQueue::get().add(*this);
    // Set before styling and `initialize`, so a style that is set in there applies at once, and an
    // `initialize` that threw is not run again.
    if (std::exchange(_initialized, true))
        return;
    Theme::get().applyStyle(*this);
    try {
        initialize();
    } catch (...) {
        _broken = true;
        throw;
    }
}

void Control::addChildAt(DisplayObjectPtr child, int index) {
    invalidate();
    DisplayObjectContainer::addChildAt(std::move(child), index);
}

DisplayObjectPtr Control::removeChildAt(int index) {
    invalidate();
    return DisplayObjectContainer::removeChildAt(index);
}

void Control::render(Batcher& batcher, const DrawState& state) {
    _background.draw(batcher, state, size());
    DisplayObjectContainer::render(batcher, state);
}

// Reports its own area, so children that stick out do not enlarge its bounds.
std::optional<Rect> Control::measure(const Matrix& toTarget) const {
    return toTarget.apply(area());
}

DisplayObject* Control::hitTest(Point local) {
    if (DisplayObject* child = DisplayObjectContainer::hitTest(local))
        return child;
    return _background && letsTouchIn(local) && area().contains(local) ? this : nullptr;
}

}  // namespace engine::ui
