/*
 * Registers itself with the hero, locks the flying look and counts its time down. Running out of
 * time and removal from outside both end in onRemove.
 */
#include "game/run/boosters/HeatStart.h"

#include "game/run/GameState.h"
#include "game/run/Hero.h"
#include "game/shared/Params.h"

namespace game {

using namespace engine;

HeatStart::HeatStart(Hero& hero)
    : _hero(hero),
      _timeLeft(Params::get()["hero"].number("heatStartTime")),
      _speed(Params::get()["hero"].number("heatStartSpeed")),
      _verticalSpeed(Params::get()["hero"].number("heatStartDownSpeed")) {
    hero.setHeatStart(this);
    GameState::current().startAnimationFinish();
    hero.look().lock("headstart_fly");
    hero.particles().start("headstart");
}

void HeatStart::onRemove(bool) {
    constexpr double SAFE_SECONDS = 10;
    // The registration also tells whether the effect is still on. After the countdown has ended
    // it, a second call must not unlock the look or grant the invincibility again.
    if (_hero.heatStart() != this)
        return;
    _hero.setHeatStart(nullptr);
    _hero.particles().stop("headstart");
    _hero.look().unlock();
    _hero.makeInvincible(SAFE_SECONDS);
}

void HeatStart::update(double seconds) {
    _timeLeft -= seconds;
    if (_timeLeft <= 0)
        onRemove(false);
}

}  // namespace game
