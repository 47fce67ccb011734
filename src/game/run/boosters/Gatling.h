#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/runtime/Record.h"
#include "game/run/boosters/IBooster.h"

namespace game {

class Hero;

/// A gun that fires faster and may have more bullets under way.
class Gatling : public IBooster {
public:
    Gatling(Hero& hero, engine::Record record);

    void onRemove(bool immediate) override;

private:
    Hero& _hero;
    engine::DisplayObjectPtr _ownGun;
};

}  // namespace game
