#pragma once

#include "engine/framework/PhysicsObject.h"

namespace engine {

/// Solid ground that never moves. A one-way platform holds only what comes down on it.
class PlatformObject : public PhysicsObject {
public:
    PlatformObject(std::string name, const Placement& placement, bool oneWay = false)
        : PhysicsObject(std::move(name), placement) {
        bodyDef().type = BodyDef::Type::Static;
        bodyDef().oneWay = oneWay;
    }
};

}  // namespace engine
