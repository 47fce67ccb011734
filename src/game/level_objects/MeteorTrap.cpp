/*
 * Loops "wait" until the distance trigger calls appear(), which plays "activate" once; the
 * completion handler then leaves the player looping "idle".
 */
#include "game/level_objects/MeteorTrap.h"

#include "game/core/sounds/BrakkoSounds.h"
#include "game/level_objects/ObjectUtils.h"

namespace game {

using namespace engine;

std::shared_ptr<PhysicsObject> MeteorTrap::create(const ObjectSource& source) {
    return ObjectUtils::withPlayer<MeteorTrap>(source);
}

MeteorTrap::MeteorTrap(const ObjectSource& source, BatchSheetAnimPtr player)
    : BaseTrap(source),
      _player(std::move(player)),
      _trigger(source.preset.number("distanceActivate"), source.preset.number("activateTime"),
               [this] { appear(); }) {
    showLooping(_player, "wait");
    _completion = _player->completed.connect([this](const std::string&) { _player->play("idle", true); });
}

void MeteorTrap::update(double seconds) {
    _player->advanceTime(seconds);
    // Runs after the animation has advanced, so an "activate" that this call starts gets its first
    // step in the next update.
    _trigger.update(x());
}

void MeteorTrap::appear() {
    BrakkoSounds::get().trapMeteorAppear();
    _player->play("activate");
}

}  // namespace game
