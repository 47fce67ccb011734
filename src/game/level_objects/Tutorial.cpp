/*
 * Passes a preset's tutorial settings to the run when the hero touches the area. Contacts with
 * other objects are ignored.
 */
#include "game/level_objects/Tutorial.h"

#include "game/level_objects/ObjectUtils.h"
#include "game/run/GameState.h"

namespace game {

using namespace engine;

std::shared_ptr<PhysicsObject> Tutorial::create(const ObjectSource& source) {
    return std::make_shared<Tutorial>(source);
}

Tutorial::Tutorial(const ObjectSource& source)
    : Trigger(source),
      _picture(source.preset.text("type")),
      _hideDelay(source.preset.number("hideDelay", 0)),
      _side(source.preset.text("side", "")),
      _title(source.preset.text("title", "")) {}

void Tutorial::handleBeginContact(const Contact& contact) {
    if (ObjectUtils::isHero(contact.other))
        GameState::current().showTutorial(_picture, _hideDelay, _side, _title);
}

}  // namespace game
