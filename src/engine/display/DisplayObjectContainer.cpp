/*
 * Holds the ordered children of a node and passes drawing, measuring, touches and stage events on
 * to them. List order is depth: drawing runs from first to last and hit testing from last to
 * first. Every change of parent updates the list and the child's parent pointer before announcing,
 * because the child finds out whether it is on the stage by walking those pointers. Handlers may
 * change the tree in the middle of these methods, so they hold owning references and look at the
 * state again afterwards.
 */
#include "engine/display/DisplayObjectContainer.h"

#include "engine/display/Batcher.h"

#include "engine/display/ChildIndex.h"

#include <stdexcept>

namespace engine {

DisplayObjectContainer::~DisplayObjectContainer() {
    // Children that somebody else still owns would otherwise point at a dead parent. No stage
    // events are sent from here.
    for (const DisplayObjectPtr& child : _children)
        child->_parent = nullptr;
}

void DisplayObjectContainer::addChild(DisplayObjectPtr child) {
    addChildAt(std::move(child), numChildren());
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the copy keeps the child alive through its handlers
void DisplayObjectContainer::addChildAt(DisplayObjectPtr child, int index) {
    checkChildIndex(index, numChildren());
    // Both checks come before any change, so a refused child stays where it was.
    checkAdoptable(child.get());
    // For a child that is already here, the index numChildren() is allowed too; setChildIndex
    // clamps it to the last place.
    if (child->_parent == this)
        return setChildIndex(*child, index);

    // The handlers of its leaving may change any container, and may even give it another parent.
    const DisplayObjectPtr self = weak_from_this().lock();
    child->removeFromParent();
    // A handler has already placed the child elsewhere, and that later choice stands.
    if (child->_parent)
        return;
    // Clamped again, since handlers may have shortened this list after the index was checked.
    _children.insert(_children.begin() + std::min(index, numChildren()), child);
    child->_parent = this;
    child->announceStage();
}

void DisplayObjectContainer::checkAdoptable(const DisplayObject* child) const {
    if (!child)
        throw std::invalid_argument("The child is missing");
    if (child->_parent == this)
        return;
    // The walk starts at this container itself, so adding it to itself is refused as well as
    // adding one of its ancestors.
    for (const DisplayObject* ancestor = this; ancestor; ancestor = ancestor->_parent)
        if (ancestor == child)
            throw std::invalid_argument("An object cannot contain itself");
}

void DisplayObjectContainer::removeChild(DisplayObject& child) {
    if (const int index = getChildIndex(child); index >= 0)
        removeChildAt(index);
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(int index) {
    // An empty container gives -1 as the highest index, so every index throws.
    checkChildIndex(index, numChildren() - 1);
    // The reference is moved out before the erasure, so the child outlives its slot and its own
    // leaving handlers.
    DisplayObjectPtr child = std::move(_children[index]);
    _children.erase(_children.begin() + index);
    child->_parent = nullptr;
    child->announceStage();
    return child;
}

void DisplayObjectContainer::setChildIndex(DisplayObject& child, int index) {
    const int former = getChildIndex(child);
    if (former < 0)
        throw std::invalid_argument("Not a child of this container");
    const auto from = _children.begin() + former;
    const auto to = _children.begin() + std::clamp(index, 0, numChildren() - 1);
    // Rotating shifts just the children between the two places. In A B C D, moving A to 2 gives B
    // C A D, and moving D to 1 gives A D B C. No parent changes, so nothing is announced.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
}

void DisplayObjectContainer::removeChildren() {
    const DisplayObjectPtr self = weak_from_this().lock();
    // Walks a copy, because removal and its handlers alter the list. A child that a handler has
    // already taken out is passed over by removeChild.
    for (const DisplayObjectPtr& child : std::vector(_children))
        removeChild(*child);
}

int DisplayObjectContainer::getChildIndex(const DisplayObject& child) const {
    for (int index = 0; index < numChildren(); ++index)
        if (_children[index].get() == &child)
            return index;
    return -1;
}

DisplayObjectPtr DisplayObjectContainer::getChildByName(std::string_view childName) const {
    for (const DisplayObjectPtr& child : _children)
        if (child->name == childName)
            return child;
    return nullptr;
}

bool DisplayObjectContainer::contains(const DisplayObject& object) const {
    // Climbs from the object towards the root, so the cost depends on its depth and not on the
    // number of children.
    return &object == this || (object._parent && contains(*object._parent));
}

void DisplayObjectContainer::render(Batcher& batcher, const DrawState& state) {
    // The clip is kept in this container's space and mapped with the same matrix as the children.
    // Each push needs its pop after the last child, or the clip would reach what is drawn next.
    if (clipRect)
        batcher.pushClip(state.matrix.apply(*clipRect));
    for (const DisplayObjectPtr& child : _children)
        renderChild(*child, batcher, state);
    if (clipRect)
        batcher.popClip();
}

void DisplayObjectContainer::renderChild(DisplayObject& child, Batcher& batcher, const DrawState& state) {
    if (child.visible && child.alpha > 0)
        child.render(batcher, state.child(child.matrix(), child.alpha, child.blendMode));
}

std::optional<Rect> DisplayObjectContainer::measure(const Matrix& toTarget) const {
    std::optional<Rect> bounds;
    for (const DisplayObjectPtr& child : _children) {
        if (!child->visible)
            continue;
        // The child's matrix is applied first, then the way to the target, so boxes from all
        // depths meet in one space. Alpha plays no part: a child with alpha 0 is not drawn but
        // still counts here.
        if (const std::optional<Rect> box = child->measure(toTarget * child->matrix()))
            bounds = bounds ? bounds->united(*box) : *box;
    }
    if (!bounds || !clipRect)
        return bounds;
    // Both boxes are in the target's space by now. Children wholly outside the clip leave nothing,
    // the same answer as for an empty container.
    const Rect clipped = bounds->intersected(toTarget.apply(*clipRect));
    return clipped.empty() ? std::nullopt : std::optional(clipped);
}

bool DisplayObjectContainer::letsTouchIn(Point local) const {
    return visible && touchable && (!clipRect || clipRect->contains(local));
}

DisplayObject* DisplayObjectContainer::hitTest(Point local) {
    return hitTestChildren(local, [](DisplayObject& child, Point point) { return child.hitTest(point); });
}

DisplayObject* DisplayObjectContainer::hitTestChildren(Point local,
                                                       DisplayObject* (*test)(DisplayObject&, Point)) {
    if (!letsTouchIn(local))
        return nullptr;
    // The last child is drawn on top, so it is asked first.
    for (int index = numChildren(); index-- > 0;) {
        DisplayObject& child = *_children[index];
        // A child flattened to nothing, as with an x scale of 0, has no inverse matrix to carry
        // the point into its space.
        if (!child.visible || !child.touchable || child.matrix().determinant() == 0)
            continue;
        if (DisplayObject* hit = test(child, child.matrix().inverted().apply(local)))
            return hit;
    }
    return nullptr;
}

void DisplayObjectContainer::announceStageToChildren() {
    // Announcing twice does nothing, so a list that a handler has shifted is simply walked again.
    for (std::size_t index = 0; index < _children.size();) {
        const DisplayObjectPtr child = _children[index];
        child->announceStage();
        // In A B C, suppose B's handler removes A. Index 1 now holds C, so the walk starts over,
        // passes B at once and reaches C, which a plain step to 2 would have missed.
        index = index < _children.size() && _children[index] == child ? index + 1 : 0;
    }
}

}  // namespace engine
