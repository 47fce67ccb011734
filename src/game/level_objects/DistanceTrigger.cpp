/*
 * Compares an object's place with the hero's reach on each update until the callback has run.
 */
#include "game/level_objects/DistanceTrigger.h"

#include "game/run/GameState.h"
#include "game/run/Hero.h"

#include <utility>

namespace game {

using namespace engine;

DistanceTrigger::DistanceTrigger(double distance, double leadTime, std::function<void()> onReached)
    : _distance(distance), _leadTime(leadTime), _onReached(std::move(onReached)) {}

void DistanceTrigger::update(double objectX) {
    if (!_onReached)
        return;
    const Hero& hero = GameState::current().getHero();
    // With the hero at 100, distance 300, speed 200 and lead 0.5, anything left of 500 fires. The
    // callback is emptied before it runs, so it cannot fire again from within.
    if (objectX < toInt(hero.x()) + _distance + hero.calcSpeed() * _leadTime)
        std::exchange(_onReached, nullptr)();
}

}  // namespace game
