#pragma once

#include "engine/framework/PhysicsObject.h"

namespace engine {

/// An area that stops nothing and hears of the dynamic bodies that enter it.
class SensorObject : public PhysicsObject {
public:
    SensorObject(std::string name, const Placement& placement) : PhysicsObject(std::move(name), placement) {
        bodyDef().type = BodyDef::Type::Static;
        bodyDef().sensor = true;
    }
};

}  // namespace engine
