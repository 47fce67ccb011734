#pragma once

#include "engine/framework/SensorObject.h"
#include "game/level_objects/LevelObject.h"

namespace game {

/// An area that cannot be seen.
class Trigger : public LevelObject<engine::SensorObject> {
public:
    double getLeft() const override { return x(); }
    double getRight() const override { return x() + 100; }

protected:
    explicit Trigger(const ObjectSource& source);
};

}  // namespace game
