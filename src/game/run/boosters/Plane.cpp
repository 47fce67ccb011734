/*
 * start opens the umbrella and puts a constant sinking speed in place of the hero's own; stop
 * closes it and gives the speed back. Through updateAnim the opening leads on to gliding and the
 * closing to the normal movement. Both callbacks capture this object, so onRemove clears them.
 */
#include "game/run/boosters/Plane.h"

#include "game/core/sounds/BrakkoSounds.h"
#include "game/run/Hero.h"

namespace game {

using namespace engine;

Plane::Plane(Hero& hero, Record record)
    : _hero(hero),
      _sinkSpeed(record.number("planeSpeed")),
      _opening(record.text("planeAnimOpen")),
      _gliding(record.text("planeAnimIdle")),
      _closing(record.text("planeAnimClose")) {
    hero.setAnims(record.text("walk"), record.text("jump"));
    hero.updateAnim = [this](const std::string& finished) { return playNext(finished); };
    BrakkoSounds::get().pickupPlane();
}

void Plane::start() {
    if (std::exchange(_open, true))
        return;
    _hero.look().play(_opening);
    _hero.updateSpeed = [this] { return Point{_hero.calcSpeed(), _sinkSpeed}; };
    BrakkoSounds::get().planeActivate();
}

void Plane::stop() {
    // A release with the umbrella already shut must not play the closing animation or its sound.
    if (!std::exchange(_open, false))
        return;
    BrakkoSounds::get().planeDeactivate();
    _hero.look().play(_closing);
    _hero.updateSpeed = nullptr;
}

void Plane::onRemove(bool) {
    _hero.updateSpeed = nullptr;
    _hero.updateAnim = nullptr;
    _hero.setAnims();
}

// False tells the caller that the finished animation was not one of its transitions.
bool Plane::playNext(const std::string& finished) {
    if (finished == _opening)
        _hero.look().play(_gliding);
    else if (finished == _closing)
        _hero.playMovement();
    else
        return false;
    return true;
}

}  // namespace game
