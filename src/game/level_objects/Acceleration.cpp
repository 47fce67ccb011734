/*
 * Builds a sensor zone from its preset, with either an animation or a still picture, and on
 * contact passes the speed bonus to the hero and the weight to the score.
 */
#include "game/level_objects/Acceleration.h"

#include "engine/runtime/Logger.h"
#include "game/level_objects/ObjectUtils.h"
#include "game/run/GameState.h"
#include "game/run/Hero.h"
#include "game/view/ViewFabric.h"

namespace game {

using namespace engine;

namespace {
constexpr Logger logger{"Acceleration"};
}

std::shared_ptr<PhysicsObject> Acceleration::create(const ObjectSource& source) {
    return std::make_shared<Acceleration>(source);
}

Acceleration::Acceleration(const ObjectSource& source)
    : LevelObject(source),
      _speedBonus(source.preset.number("speedBonus", 0)),
      _weight(source.preset.integer("weight", 0)) {
    const Record look = source.preset["view"];
    if (look.text("type", "") == "anim") {
        _player = ObjectUtils::createPlayer(source.preset);
        // The player can be null even for an "anim" view; the zone then shows nothing but still
        // accelerates.
        if (_player)
            showLooping(_player);
    } else if (auto picture = ViewFabric::createTexture(look)) {
        show(std::move(picture));
    }
}

void Acceleration::update(double seconds) {
    if (_player)
        _player->advanceTime(seconds);
}

// The contact is not examined, and no flag marks the zone as used, so each new contact adds bonus
// and scores again.
void Acceleration::handleBeginContact(const Contact&) {
    logger.info("hero was accelerated");
    GameState::current().getHero().speedUp(_speedBonus);
    ObjectUtils::addScores(_weight);
}

}  // namespace game
