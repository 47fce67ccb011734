#pragma once

#include "engine/framework/SensorObject.h"
#include "game/level_objects/LevelObject.h"

namespace game {

/// A decoration. It never joins the run: the level hands its `view()`, already placed, to the background.
class BackgroundObject : public LevelObject<engine::SensorObject> {
public:
    static std::shared_ptr<engine::PhysicsObject> create(const ObjectSource& source);
    BackgroundObject(const ObjectSource& source, const engine::DisplayObjectPtr& picture);

    double getLeft() const override { return x(); }
    double getRight() const override { return x() + width(); }
};

}  // namespace game
