#pragma once

#include "engine/runtime/Geometry.h"
#include "game/run/boosters/IBooster.h"

namespace game {

class Hero;

/// The free run's head start: for a while the hero flies through all but the floor, climbing while the jump
/// is held.
class HeatStart : public IBooster {
public:
    explicit HeatStart(Hero& hero);

    void start() { _flying = true; }
    void stop() { _flying = false; }
    engine::Point velocity() const { return {_speed, _flying ? -_verticalSpeed : _verticalSpeed}; }

    void onRemove(bool immediate) override;
    void update(double seconds) override;

private:
    Hero& _hero;
    double _timeLeft;
    double _speed;
    double _verticalSpeed;
    bool _flying = false;
};

}  // namespace game
