/*
 * Makes a decoration from its preset, or null when there is no picture to show.
 */
#include "game/level_objects/BackgroundObject.h"

#include "game/view/ViewFabric.h"

namespace game {

using namespace engine;

std::shared_ptr<PhysicsObject> BackgroundObject::create(const ObjectSource& source) {
    const DisplayObjectPtr picture = ViewFabric::createTexture(source.preset["view"]);
    return picture ? std::make_shared<BackgroundObject>(source, picture) : nullptr;
}

BackgroundObject::BackgroundObject(const ObjectSource& source, const DisplayObjectPtr& picture)
    : LevelObject(source) {
    setLayer(RenderOrder::BACKGROUND);
    show(picture);
    picture->setWidth(width());
    picture->setHeight(height());
    // Moves from the centre to the top left corner: a 100 by 40 object at (200, 100) puts its
    // picture at (150, 80).
    picture->setPosition(position() - Point{width() / 2, height() / 2});
}

}  // namespace game
