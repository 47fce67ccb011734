#pragma once

#include "engine/framework/SensorObject.h"
#include "game/level_objects/LevelObject.h"

namespace game {

/// Raises the hero's speed whenever anything enters it.
class Acceleration : public LevelObject<engine::SensorObject> {
public:
    static std::shared_ptr<engine::PhysicsObject> create(const ObjectSource& source);
    explicit Acceleration(const ObjectSource& source);

    double getLeft() const override { return x(); }
    double getRight() const override { return x() + width(); }

private:
    void update(double seconds) override;
    void handleBeginContact(const engine::Contact& contact) override;

    double _speedBonus;
    int _weight;
    BatchSheetAnimPtr _player;  // none when its view is a still picture
};

}  // namespace game
