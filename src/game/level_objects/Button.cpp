/*
 * Turns the hero's touch into one press: it is counted, heard and scored, the animation changes,
 * and the action, if the level entry gave one, is applied last.
 */
#include "game/level_objects/Button.h"

#include "engine/runtime/Logger.h"
#include "game/core/sounds/BrakkoSounds.h"
#include "game/level_objects/ObjectUtils.h"

namespace game {

using namespace engine;

namespace {
constexpr Logger logger{"Button"};
}

std::shared_ptr<PhysicsObject> Button::create(const ObjectSource& source) {
    return ObjectUtils::withPlayer<Button>(source);
}

Button::Button(const ObjectSource& source, BatchSheetAnimPtr player)
    : LevelObject(source),
      _taskName(source.taskName),
      _weight(source.preset.integer("weight", 0)),
      _action(Action::create(source.entry()["action"])),
      _player(std::move(player)) {
    showLooping(_player);
}

void Button::handleBeginContact(const Contact& contact) {
    if (!ObjectUtils::isHero(contact.other))
        return;
    ObjectUtils::count(_taskName);
    BrakkoSounds::get().buttonFieldPress();
    ObjectUtils::addScores(_weight);
    logger.info("Button pressed");
    _player->play("deactivate");
    // No flag remembers the press; this empty mask is what keeps further contacts from repeating
    // it.
    setFilter({category::LEVEL, category::NONE});
    // The action is optional, and a button without one still counts and scores.
    if (_action)
        _action->apply();
}

}  // namespace game
