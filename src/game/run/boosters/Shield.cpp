/*
 * Hangs a bubble on the hero's shield anchor and holds it weakly, so onRemove does nothing if the
 * bubble has already gone.
 */
#include "game/run/boosters/Shield.h"

#include "game/run/Hero.h"
#include "game/run/boosters/Gear.h"

namespace game {

using namespace engine;

Shield::Shield(Hero& hero, Record)
    : _bubble(hero.look().anchor("shield").add<Gear>("hero_shield", "shield")) {}

void Shield::onRemove(bool immediate) {
    const auto bubble = _bubble.lock();
    if (bubble && immediate)
        bubble->dispose();
    else if (bubble)
        bubble->leaveWith("deactivate");
}

}  // namespace game
