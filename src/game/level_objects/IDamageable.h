#pragma once

#include "engine/runtime/Geometry.h"

#include <string_view>

namespace game {

class IDamageable {
public:
    virtual ~IDamageable() = default;

    /// `normal` points from the victim to what it ran into, and is zero for a plain touch. `reactionAnim`
    /// names the hero's reaction; empty for the usual one.
    virtual void damage(double amount, engine::Point normal, std::string_view reactionAnim) = 0;
};

}  // namespace game
