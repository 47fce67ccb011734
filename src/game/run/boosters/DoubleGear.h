#pragma once

#include "engine/runtime/Record.h"
#include "game/run/boosters/IBooster.h"

namespace game {

class Hero;

/// Changes the look of the nuts in sight. They count twice by asking whether it is active.
class DoubleGear : public IBooster {
public:
    DoubleGear(Hero& hero, engine::Record record);

    void onRemove(bool immediate) override;

private:
    void setDoubleView(bool on);

    Hero& _hero;
};

}  // namespace game
