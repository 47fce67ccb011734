/*
 * Lets a pickup fall until the hero touches it, then counts it and hands both its picture and its
 * movement over to the exit, which update advances every frame.
 */
#include "game/level_objects/FallenCoins.h"

#include "engine/framework/PlatformObject.h"
#include "game/core/sounds/BrakkoSounds.h"
#include "game/level_objects/ObjectUtils.h"

namespace game {

using namespace engine;

std::shared_ptr<PhysicsObject> FallenCoins::create(const ObjectSource& source) {
    return ObjectUtils::withPlayer<FallenCoins>(source);
}

FallenCoins::FallenCoins(const ObjectSource& source, BatchSheetAnimPtr player)
    : LevelObject(source),
      _taskName(source.taskName),
      _player(std::move(player)),
      _exit(*this, source.descriptor) {
    showLooping(_player);
}

void FallenCoins::update(double seconds) {
    _player->advanceTime(seconds);
    _exit.update(seconds);
}

void FallenCoins::handleBeginContact(const Contact& contact) {
    // The hero test comes first, so that landing on a platform does not mark the pickup as
    // collected. The exchange lets only the first touch by the hero through.
    if (!ObjectUtils::isHero(contact.other) || std::exchange(_collected, true))
        return;
    BrakkoSounds::get().pickipRabbit();
    ObjectUtils::count(_taskName);
    // From here on its flight alone moves it, and it must set off nothing on the way.
    setFilter({category::BAD_GUYS, category::NONE});
    setFeelsGravity(false);
    // Stops what speed the fall has left, which switching off gravity alone would not.
    setVelocity({});
    _exit.start(_player);
}

bool FallenCoins::handlePreContact(const Contact& contact) const {
    return dynamic_cast<PlatformObject*>(&contact.other) != nullptr;
}

}  // namespace game
