/*
 * Scrolls decorations by moving the one container that holds them against the camera, by
 * `_speedMult` times the movement summed so far. `update` also removes the views that now lie
 * wholly left of the screen.
 */
#include "game/level_objects/backgrounds/DecorationBackgroundlayer.h"

namespace game {

using namespace engine;

DecorationBackgroundlayer::DecorationBackgroundlayer(double speedMult)
    : _speedMult(speedMult), _containerBackground(Sprite::add<Sprite>()) {}

void DecorationBackgroundlayer::update(double delta) {
    _currentOffset += delta;
    _containerBackground->setX(-scrolled());
    // Runs backwards, since a removal shifts the indices behind it.
    for (int i = _containerBackground->numChildren(); i-- > 0;) {
        const DisplayObject& view = *_containerBackground->children()[static_cast<std::size_t>(i)];
        if (view.x() < scrolled() && view.x() + view.width() < scrolled())
            _containerBackground->removeChildAt(i);
    }
}

DisplayObjectPtr DecorationBackgroundlayer::add(DisplayObjectPtr view) {
    // After scrolling 200, a view meant for 50 is stored at 250, so it shows at 50.
    view->setX(view->x() + scrolled());
    _containerBackground->addChild(view);
    return view;
}

void DecorationBackgroundlayer::resetBackgroundPosition() {
    _currentOffset = 0;
    _containerBackground->setX(0);
}

}  // namespace game
