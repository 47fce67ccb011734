/*
 * Shows an animation once, when the hero or a missile of his touches the trigger. The contact
 * handler asks `isSetOffBy`, which reads the preset's options, then creates the player, places it
 * in stage coordinates and passes it to the combo pop-ups.
 */
#include "game/level_objects/hintTrip.h"

#include "engine/display/Stage.h"
#include "engine/framework/State.h"
#include "game/level_objects/Missile.h"
#include "game/level_objects/ObjectUtils.h"
#include "game/run/hud/PopupComboManager.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

/// Clear of the hero and of what he runs towards, inside the stage and below a booster's banner.
Point placeAbove(Point trigger) {
    constexpr double LIFT = 150;
    constexpr double HALF_WIDEST_WORD = 140;
    constexpr double TOP = 170;
    // A trigger at y 250 would put the word at 100, so it is held at 170. On a stage 800 wide, x
    // stops at 660.
    return {std::min(trigger.x, Stage::get().stageWidth() - HALF_WIDEST_WORD),
            std::max(trigger.y - LIFT, TOP)};
}

}  // namespace

std::shared_ptr<PhysicsObject> hintTrip::create(const ObjectSource& source) {
    return std::make_shared<hintTrip>(source);
}

hintTrip::hintTrip(const ObjectSource& source) : Trigger(source), _preset(source.preset) {
    setFilter({category::BONUS_OBJECTS, category::GOOD_GUYS});
}

void hintTrip::handleBeginContact(const Contact& contact) {
    if (_triggered || !isSetOffBy(contact.other))
        return;
    // Set before the player is created, so a preset that yields none is not tried again at the
    // next contact.
    _triggered = true;
    const BatchSheetAnimPtr praise = ObjectUtils::createPlayer(_preset);
    if (!praise)
        return;
    praise->play("idle");
    // The camera's corner is taken off x only; y goes in as it is.
    if (option("center"))
        praise->setPosition({Stage::get().stageWidth() / 2, Stage::get().stageHeight() / 2});
    else
        praise->setPosition(placeAbove({x() - state()->camera().corner().x, y()}));
    PopupComboManager::getInstance().show(praise);
}

bool hintTrip::isSetOffBy(const PhysicsObject& other) const {
    // A missile is judged by "shot" alone and never reaches the test for "body".
    if (const auto* missile = dynamic_cast<const Missile*>(&other))
        return missile->isFromHero() && option("shot");
    return ObjectUtils::isHero(other) && option("body");
}

bool hintTrip::option(std::string_view key) const {
    // The text "0" counts as off, whatever `truthy` says of it.
    return _preset[key].truthy() && _preset[key].toText() != "0";
}

}  // namespace game
