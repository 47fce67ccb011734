#pragma once

#include "engine/display/Sprite.h"
#include "engine/skeleton/Armature.h"

namespace game {

/// An armature that a booster hangs on one of the hero's bones. It plays "idle" on the shared clock for as
/// long as that bone shows it.
class Gear : public engine::Sprite {
public:
    /// The corner of its bone `marker` is put on the origin. An armature that cannot be built shows nothing.
    Gear(std::string_view armatureName, std::string_view marker, double speed = 1);

    /// Plays that animation and then leaves.
    void leaveWith(std::string_view animation);

private:
    engine::ArmaturePtr _armature;
    engine::Subscriptions _events;
};

}  // namespace game
