#pragma once

#include "engine/runtime/Record.h"
#include "game/run/boosters/IBooster.h"

namespace game {

class Hero;

/// Has the run pull the nuts ahead to the hero.
class Magnet : public IBooster {
public:
    Magnet(Hero& hero, engine::Record record);

    void onRemove(bool immediate) override;

private:
    Hero& _hero;
    double _coinsSpeed;
    double _xArea;
};

}  // namespace game
