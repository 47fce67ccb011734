#pragma once

#include "engine/framework/SensorObject.h"
#include "engine/skeleton/Armature.h"
#include "game/level_objects/LevelObject.h"

namespace game {

/// The finish. The run is won when the animation that the hero sets off has played.
class Exit : public LevelObject<engine::SensorObject> {
public:
    static std::shared_ptr<engine::PhysicsObject> create(const ObjectSource& source);
    Exit(const ObjectSource& source, engine::ArmaturePtr armature);

private:
    void handleBeginContact(const engine::Contact& contact) override;
    void destroy() override;

    engine::ArmaturePtr _armature;
    engine::Subscriptions _events;
};

}  // namespace game
