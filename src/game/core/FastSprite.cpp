#include "game/core/FastSprite.h"

#include "engine/display/ChildIndex.h"

using namespace engine;

namespace game {

void FastSprite::addChild(DisplayObjectPtr child) {
    addChildAt(std::move(child), numChildren());
}

void FastSprite::addChildAt(DisplayObjectPtr child, int index) {
    checkChildIndex(index, numChildren());
    checkAdoptable(child.get());
    if (child->parent() == this)
        return setChildIndex(*child, index);
    const DisplayObjectPtr self = weak_from_this().lock();
    child->removeFromParent();
    // The handlers of its leaving may have given it another parent.
    if (child->parent())
        return;
    setParent(*child, this);
    // The former parent's listeners may have taken children from here meanwhile.
    childList().insert(childList().begin() + std::min(index, numChildren()), std::move(child));
}

void FastSprite::removeChild(DisplayObject& child) {
    if (child.parent() == this)
        removeChildAt(getChildIndex(child));
}

DisplayObjectPtr FastSprite::removeChildAt(int index) {
    checkChildIndex(index, numChildren() - 1);
    DisplayObjectPtr child = std::move(childList()[index]);
    childList().erase(childList().begin() + index);
    setParent(*child, nullptr);
    return child;
}

}  // namespace game
