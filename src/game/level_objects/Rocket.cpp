/*
 * Turns a stretch of the level into a warning followed by a missile. `initialize` enters the
 * object in the run's list, whose `update` calls compare the right edge of the screen with the two
 * ends of the body: the first calls `warn`, the second `fire`. Each happens once, and `destroy`
 * takes the object off the list again.
 */
#include "game/level_objects/Rocket.h"

#include "engine/display/Stage.h"
#include "game/level_objects/Missile.h"
#include "game/level_objects/ObjectUtils.h"
#include "game/run/GameState.h"
#include "game/run/hud/Attention.h"

namespace game {

using namespace engine;

std::shared_ptr<PhysicsObject> Rocket::create(const ObjectSource& source) {
    return std::make_shared<Rocket>(source);
}

Rocket::Rocket(const ObjectSource& source)
    : LevelObject(source),
      _bullet(source.preset["turret_bullet"]),
      _taskName(source.taskName),
      _bulletSpeed(source.preset.number("bulletSpeed")),
      _damage(source.preset.number("damage")),
      _weight(_bullet.integer("weight", 0)),
      _announced(source.preset["attention"].toText() == "yes") {
    takesUpdates = false;  // the run's own list updates it, once the camera has moved
}

// Defined here because the header only declares `Attention`, and `unique_ptr` needs the full type
// to delete it.
Rocket::~Rocket() = default;

void Rocket::update(double seconds) {
    if (isKilled())
        return;
    if (_sign)
        _sign->update(seconds);
    const double screenRight = state()->camera().corner().x + Stage::get().stageWidth();
    // With x 1000 and a width of 400 the warning comes past 800 and the shot past 1200. The `else`
    // allows one step per update, so even a jump over both ends warns first and fires in a later
    // update.
    if (!_warned && screenRight > x() - width() / 2)
        warn();
    else if (!_fired && screenRight > x() + width() / 2)
        fire();
}

void Rocket::initialize() {
    LevelObject::initialize();
    GameState::current().addToUpdatable(*this);
}

void Rocket::destroy() {
    // The run may already be gone at this point, hence the null check.
    if (GameState* run = GameState::getState())
        run->removeFromUpdatable(*this);
    _sign.reset();
}

void Rocket::warn() {
    _warned = true;
    if (_announced)
        _sign = std::make_unique<Attention>(y() - (Stage::get().stageHeight() - state()->camera().offset.y) -
                                            height());
}

void Rocket::fire() {
    _fired = true;
    _sign.reset();
    const auto missile = Missile::create(*this, _bullet, "bullet", {x() + width() / 2, y(), -_bulletSpeed});
    // The values are captured by copy, so the callback does not depend on this object still
    // existing when the missile explodes. Score and count are given when it meets another missile;
    // with nothing touched neither branch runs.
    missile->whenExploded(
        [damage = _damage, weight = _weight, taskName = _taskName](Missile& rocket, PhysicsObject* touched) {
            if (dynamic_cast<Missile*>(touched)) {
                ObjectUtils::count(taskName);
                ObjectUtils::addScores(weight);
            } else if (touched) {
                ObjectUtils::hurtUnlessImmune(*touched, rocket, damage);
            }
        });
    state()->add(missile);
}

}  // namespace game
