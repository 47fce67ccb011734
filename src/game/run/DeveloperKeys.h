#pragma once

#include "engine/runtime/Subscription.h"

namespace game {

class GameState;

/// Keys that start each booster, show the overlay and make the hero omnipotent, for as long as this lives.
class DeveloperKeys {
public:
    DeveloperKeys();

    void update(GameState& state) const;

private:
    engine::Subscriptions _bindings;
};

}  // namespace game
