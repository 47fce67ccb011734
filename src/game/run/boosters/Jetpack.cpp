/*
 * Steers the hero through the updateSpeed callback, while setThrust switches the timer, sound,
 * animations and particles together. start and stop act only on a change of thrust. The callback
 * captures this object, so onRemove has to clear it.
 */
#include "game/run/boosters/Jetpack.h"

#include "game/core/sounds/BrakkoSounds.h"
#include "game/run/Hero.h"

namespace game {

using namespace engine;

Jetpack::Jetpack(Hero& hero, Record record)
    : _hero(hero),
      _climbSpeed(record.number("planeSpeed")),
      _jetTime(record.number("jetTime")),
      _jetDownSpeed(record.number("jetDownSpeed")),
      _coasting(record.text("walk")),
      _climbing(record.text("jump")) {
    BrakkoSounds::get().pickupJetpack();
    hero.updateSpeed = [this] { return velocity(); };
    hero.particles().start("jetpack_fire");
    // Not stop(), which would return early as no thrust is on yet and leave the coasting animation
    // unset.
    setThrust(false);
}

void Jetpack::start() {
    if (_thrusting)
        return;
    BrakkoSounds::get().jetpackActivate();
    setThrust(true);
}

void Jetpack::stop() {
    if (!_thrusting)
        return;
    setThrust(false);
    BrakkoSounds::get().jetpackDeactivate();
}

void Jetpack::onRemove(bool) {
    // Has to come before setAnims() below, because it sets the coasting animation itself.
    setThrust(false);
    _hero.updateSpeed = nullptr;
    _hero.particles().stop("jetpack_fire");
    _hero.setAnims();
}

Point Jetpack::velocity() const {
    // With a limit of 300 and a _jetTime of 2, the hero sinks at 150 after one second and at 300
    // from the second on. A _jetTime of zero takes the other branch and is never divided by.
    const double sinking = _timer < _jetTime ? _jetDownSpeed * _timer / _jetTime : _jetDownSpeed;
    return {_hero.calcSpeed(), _thrusting ? -_climbSpeed : sinking};
}

void Jetpack::setThrust(bool on) {
    _thrusting = on;
    _timer = 0;
    BrakkoSounds::get().jetpackWorking(on);
    const std::string& animation = on ? _climbing : _coasting;
    _hero.setAnims(animation, animation);
    for (const std::string_view effect : {"jetpack_fire_big", "jetpack_smoke"})
        on ? _hero.particles().start(effect) : _hero.particles().stop(effect);
}

}  // namespace game
