#pragma once

#include "engine/framework/PhysicsObject.h"
#include "game/level_objects/Descriptor.h"

namespace game {

/// What a level object is made from, once the factory has found the keys that its type requires.
struct ObjectSource {
    Descriptor descriptor;
    engine::Record preset;
    engine::Placement placement;
    std::string name;
    std::string taskName;

    engine::Record entry() const { return descriptor.record(); }
};

}  // namespace game
