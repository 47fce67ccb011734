#pragma once

#include "engine/runtime/Geometry.h"
#include "engine/runtime/Record.h"
#include "game/run/boosters/IBooster.h"

#include <string>

namespace game {

class Hero;

/// In place of jumps: the hero climbs while the jump is held, and else sinks ever faster up to a limit.
class Jetpack : public IBooster {
public:
    Jetpack(Hero& hero, engine::Record record);

    void start();
    void stop();
    void onRemove(bool immediate) override;
    void update(double seconds) override { _timer += seconds; }

private:
    engine::Point velocity() const;
    void setThrust(bool on);

    Hero& _hero;
    double _climbSpeed;
    double _jetTime;
    double _jetDownSpeed;
    std::string _coasting;
    std::string _climbing;
    bool _thrusting = false;
    double _timer = 0;  // since the thrust ended
};

}  // namespace game
