/*
 * Declares the tower whose "activate" animation decides when the run may go on. Its subscriptions
 * are made in `initialize` and given up in `destroy`, together with the armature.
 */
#pragma once

#include "engine/framework/SensorObject.h"
#include "engine/skeleton/Armature.h"
#include "game/level_objects/LevelObject.h"

namespace game {

/// Holds the hero from its creation until its countdown has played.
class StartTower : public LevelObject<engine::SensorObject> {
public:
    static std::shared_ptr<engine::PhysicsObject> create(const ObjectSource& source);
    StartTower(const ObjectSource& source, engine::ArmaturePtr armature);

    double getLeft() const override { return x(); }
    // Reaches 100 past the body: x 500 and a width of 300 give 900.
    double getRight() const override { return x() + width() + 100; }

private:
    void initialize() override;
    void destroy() override;
    void onFinished(const std::string& animation);

    engine::ArmaturePtr _armature;
    engine::Subscriptions _events;
};

}  // namespace game
