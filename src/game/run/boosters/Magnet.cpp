/*
 * Switches the current game state's magnet on and changes the hero's animations; onRemove undoes
 * both.
 */
#include "game/run/boosters/Magnet.h"

#include "game/core/sounds/BrakkoSounds.h"
#include "game/run/GameState.h"
#include "game/run/Hero.h"

namespace game {

using namespace engine;

Magnet::Magnet(Hero& hero, Record record)
    : _hero(hero), _coinsSpeed(record.number("coinsSpeed")), _xArea(record.number("xArea")) {
    hero.setAnims(record.text("walk"), record.text("jump"));
    GameState::current().setMagnet(true, _coinsSpeed, _xArea);
    BrakkoSounds::get().pickupMagnet();
}

void Magnet::onRemove(bool) {
    // Switching off passes the same speed and area again, which is why they are kept as members.
    GameState::current().setMagnet(false, _coinsSpeed, _xArea);
    _hero.setAnims();
}

}  // namespace game
