#pragma once

#include "engine/runtime/Record.h"
#include "game/run/boosters/IBooster.h"

#include <string>

namespace engine {
class PhysicsObject;
}

namespace game {

class Hero;

/// In place of a shot the hero dashes: fast and level, through all that can be smashed.
class Nitro : public IBooster {
public:
    Nitro(Hero& hero, engine::Record record);

    void start();
    /// Whether that object may hurt the hero now.
    bool canDamage(const engine::PhysicsObject& object) const;

    void onRemove(bool immediate) override;
    void update(double seconds) override;
    bool isBusy() const override { return _dashing; }

private:
    void endDash();
    void trailCamera();

    Hero& _hero;
    double _dashTime;
    double _speed;
    double _cameraLag;   // pixels, at the end of a dash
    double _cameraTime;  // from the start of a dash until the camera has caught up
    double _invincibleTime;
    std::string _animation;

    bool _dashing = false;
    double _timer = 0;  // since the last dash began
    double _dashY = 0;
};

}  // namespace game
