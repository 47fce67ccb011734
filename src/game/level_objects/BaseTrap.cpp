/*
 * Hurts every IDamageable that starts touching the trap by the preset's amount, passing a zero
 * normal because a touch has no direction, and kills the trap when an action asks for
 * deactivation.
 */
#include "game/level_objects/BaseTrap.h"

#include "game/level_objects/IDamageable.h"

namespace game {

using namespace engine;

BaseTrap::BaseTrap(const ObjectSource& source)
    : LevelObject(source),
      _damage(source.preset.number("damage", 0)),
      _damageAnim(source.preset.text("damageAnim", "")) {
    setFilter({category::BAD_GUYS, category::ALL});
}

void BaseTrap::apply(std::string_view actionId) {
    if (isDeactivate(actionId))
        kill();
}

void BaseTrap::handleBeginContact(const Contact& contact) {
    if (auto* victim = dynamic_cast<IDamageable*>(&contact.other))
        victim->damage(_damage, {}, _damageAnim);
}

}  // namespace game
