/*
 * Turns the double view of the Coins in the hero's current state on at construction and off again
 * in onRemove.
 */
#include "game/run/boosters/DoubleGear.h"

#include "engine/framework/State.h"
#include "game/level_objects/Coins.h"
#include "game/run/Hero.h"

namespace game {

using namespace engine;

DoubleGear::DoubleGear(Hero& hero, Record) : _hero(hero) {
    setDoubleView(true);
}

void DoubleGear::onRemove(bool) {
    setDoubleView(false);
}

void DoubleGear::setDoubleView(bool on) {
    // A hero without a state has no coins to switch.
    if (const State* run = _hero.state())
        run->forEachObject<Coins>([on](Coins& pickup) { pickup.setDoubleView(on); });
}

}  // namespace game
