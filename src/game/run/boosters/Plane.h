#pragma once

#include "engine/runtime/Record.h"
#include "game/run/boosters/IBooster.h"

#include <string>

namespace game {

class Hero;

/// An umbrella: while the jump is held the hero sinks slowly.
class Plane : public IBooster {
public:
    Plane(Hero& hero, engine::Record record);

    void start();
    void stop();
    void onRemove(bool immediate) override;

private:
    bool playNext(const std::string& finished);

    Hero& _hero;
    double _sinkSpeed;
    std::string _opening;
    std::string _gliding;
    std::string _closing;
    bool _open = false;
};

}  // namespace game
