#pragma once

#include "engine/runtime/Record.h"
#include "game/run/boosters/IBooster.h"

#include <memory>

namespace game {

class Gear;
class Hero;

/// The bubble around the hero, who knows that it takes the next hit.
class Shield : public IBooster {
public:
    Shield(Hero& hero, engine::Record record);

    void onRemove(bool immediate) override;

private:
    std::weak_ptr<Gear> _bubble;
};

}  // namespace game
