#pragma once

#include "engine/framework/PlatformObject.h"
#include "game/level_objects/LevelObject.h"

namespace game {

/// A platform whose ends slope to a point at half its height.
class StaticPlatform : public LevelObject<engine::PlatformObject> {
public:
    static std::shared_ptr<engine::PhysicsObject> createPlatform(const ObjectSource& source);
    StaticPlatform(const ObjectSource& source, engine::DisplayObjectPtr strip);
};

}  // namespace game
