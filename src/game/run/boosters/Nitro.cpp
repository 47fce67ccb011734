/*
 * Runs a dash through the hero's updateSpeed and updatePos callbacks. endDash gives the speed
 * back, but the position callback stays until _cameraTime so that the camera can catch up. A
 * single timer, restarted by start, decides both ends.
 */
#include "game/run/boosters/Nitro.h"

#include "game/core/sounds/BrakkoSounds.h"
#include "game/level_objects/Missile.h"
#include "game/run/Hero.h"

namespace game {

using namespace engine;

// The timer begins as if an earlier dash were long over. It can read _cameraTime because that
// member is declared before it.
Nitro::Nitro(Hero& hero, Record record)
    : _hero(hero),
      _dashTime(record.number("nitroStep")),
      _speed(record.number("nitroSpeed")),
      _cameraLag(record.number("nitroCamOffsetMax")),
      _cameraTime(record.number("nitroCamStep")),
      _invincibleTime(record.number("invisibility")),
      _animation(record.text("nitroAnim")),
      _timer(_cameraTime) {
    hero.setAnims(record.text("walk"), record.text("jump"));
    BrakkoSounds::get().pickupNitro();
}

void Nitro::start() {
    // A second press during a dash must not restart the timer or take a new height.
    if (std::exchange(_dashing, true))
        return;
    BrakkoSounds::get().nitroActivate();
    _timer = 0;
    _dashY = _hero.y();
    _hero.look().play(_animation, {.duration = _dashTime});
    _hero.particles().start("nitro");
    _hero.updateSpeed = [this] { return Point{_speed, 0}; };
    _hero.updatePos = [this] { trailCamera(); };
}

bool Nitro::canDamage(const PhysicsObject& object) const {
    return !_dashing || !(dynamic_cast<const IDamageable*>(&object) || dynamic_cast<const Missile*>(&object));
}

void Nitro::onRemove(bool) {
    endDash();
    _hero.updatePos = nullptr;
    _hero.setAnims();
}

void Nitro::update(double seconds) {
    _timer += seconds;
    if (_timer >= _dashTime)
        endDash();
    if (!_dashing && _timer > _cameraTime)
        _hero.updatePos = nullptr;
}

void Nitro::endDash() {
    // update comes here each frame once the dash time has passed, so only the call that really
    // ends a dash may grant the invincibility.
    if (!std::exchange(_dashing, false))
        return;
    _hero.updateSpeed = nullptr;
    _hero.particles().stop("nitro");
    _hero.makeInvincible(_invincibleTime);
}

void Nitro::trailCamera() {
    if (_dashing)
        _hero.setY(_dashY);
    // With a lag of 100, a dash of 1 s and a _cameraTime of 3 s, the target is held back by 50 at
    // 0.5 s, by 100 at 1 s and by 50 again at 2 s. The second branch is reached only if
    // _cameraTime exceeds _dashTime, so its divisor is positive.
    if (_timer < _dashTime)
        _hero.cameraTarget()->x -= _cameraLag * _timer / _dashTime;
    else if (_timer < _cameraTime)
        _hero.cameraTarget()->x -= _cameraLag * (_cameraTime - _timer) / (_cameraTime - _dashTime);
}

}  // namespace game
