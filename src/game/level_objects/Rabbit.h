#pragma once

#include "engine/framework/SensorObject.h"
#include "game/level_objects/LevelObject.h"

namespace game {

/// A harmless flyer that waits a while and then flees. A shot brings it down.
class Rabbit : public LevelObject<engine::SensorObject> {
public:
    static std::shared_ptr<engine::PhysicsObject> create(const ObjectSource& source);
    Rabbit(const ObjectSource& source, BatchSheetAnimPtr player);

private:
    void update(double seconds) override;
    void handleBeginContact(const engine::Contact& contact) override;
    void flee(double seconds);

    engine::Record _preset;
    double _delay;
    engine::Point _acceleration;  // gained in every frame
    engine::Point _maxSpeed;
    engine::Point _speed;
    double _clock = 0;
    bool _down = false;
    BatchSheetAnimPtr _player;
    engine::Subscription _completion;
};

}  // namespace game
