/*
 * Runs a turret whose shots are timed by its animation. `openFire` and the timer merely play
 * "shoot"; the missile is made when that animation reaches its "fire" label, and the end of
 * "shoot" brings back "idle". `damage` ends all this for good: it stops the timer, shuts off
 * contacts and plays "deactivate" with smoke.
 */
#include "game/level_objects/Shooter.h"

#include "engine/display/Stage.h"
#include "engine/framework/State.h"
#include "engine/runtime/Runtime.h"
#include "game/core/sounds/BrakkoSounds.h"
#include "game/level_objects/Box.h"
#include "game/level_objects/Missile.h"
#include "game/level_objects/ObjectUtils.h"
#include "game/shared/Params.h"
#include "game/vfx/Particle.h"

namespace game {

using namespace engine;

std::shared_ptr<PhysicsObject> Shooter::create(const ObjectSource& source) {
    return ObjectUtils::withPlayer<Shooter>(source);
}

Shooter::Shooter(const ObjectSource& source, BatchSheetAnimPtr player)
    : LevelObject(source),
      _tuning{.fireRate = source.preset.number("fireRate"),
              .bulletSpeed = source.preset.number("bulletSpeed"),
              .bulletSize = {source.preset.number("bulletWidth"), source.preset.number("bulletHeight")},
              .damage = source.preset.number("damage"),
              .collisionDamage = source.preset.number("collisionDamage"),
              .weight = source.preset.integer("weight", 0),
              .destroyable = source.preset["destroyable"].truthy()},
      _taskName(source.taskName),
      _content(std::make_shared<Sprite>()),
      _player(std::move(player)) {
    bodyDef().type = BodyDef::Type::Static;
    setFilter({category::BAD_GUYS, category::ALL});
    _player->play("idle", true);
    _content->addChild(_player);
    show(_content);
    _player->initOffsetByBounds(*this);

    // A rate of 2 gives an interval of 500. With a rate of 0 or less no timer is prepared, which
    // avoids the division by zero and leaves the one "shoot" that `openFire` plays itself.
    if (_tuning.fireRate > 0)
        _timer = Runtime::get().timers().prepare(1000 / _tuning.fireRate, [this] { _player->play("shoot"); });
    _events += _player->completed.connect([this](const std::string& animation) {
        // The name is checked because "deactivate" may complete too, and a destroyed turret must
        // not go back to "idle".
        if (animation == "shoot")
            _player->play("idle", true);
    });
    _events += _player->frameEvent.connect([this](const BatchFrameEvent& event) {
        if (event.frameLabel == "fire")
            fire();
    });
}

// The amount is ignored: one hit destroys a destroyable turret, and others take no notice.
void Shooter::damage(double, Point, std::string_view) {
    if (_phase == Phase::Destroyed || !_tuning.destroyable)
        return;
    // Set first, so that further hits return above and the score is given once.
    _phase = Phase::Destroyed;
    ObjectUtils::addScores(_tuning.weight);
    ObjectUtils::count(_taskName);
    // A later tick would replace "deactivate" with "shoot" and the wreck would fire again.
    _timer.cancel();
    setFilter({category::BAD_GUYS, category::NONE});
    _player->play("deactivate");

    _smoke = Particle::createParticleSystem("turret_smoke");
    if (_smoke) {
        _smoke->emitterPosition = _player->getBoneCenterPos("base", *_content);
        _smoke->start();
        _content->addChild(_smoke);
    }
}

void Shooter::update(double seconds) {
    constexpr double MARGIN = 100;
    _player->advanceTime(seconds);
    // With the camera at 0, a stage 1000 wide and a view of 200, firing starts when x is below
    // 700. Leaving `Idle` keeps `openFire` from running twice.
    if (_phase == Phase::Idle &&
        state()->camera().position().x + Stage::get().stageWidth() - viewWidth() - MARGIN > x())
        openFire();
    if (_smoke)
        _smoke->advanceTime(seconds);
}

// A wreck does no collision damage.
void Shooter::handleBeginContact(const Contact& contact) {
    if (_phase != Phase::Destroyed)
        Box::handleCollision(contact, *this, _tuning.collisionDamage);
}

void Shooter::destroy() {
    // The timer's callback uses `this`, so it must not run after the object has gone.
    _timer.cancel();
}

void Shooter::openFire() {
    _phase = Phase::Firing;
    _timer.start();
    _player->play("shoot");
}

void Shooter::fire() {
    const Point muzzle = _player->getBoneCenterPos("muzzle", *_content);
    // The muzzle is taken from the body's top left corner, hence the half sizes. With x 500, a
    // width of 100, the muzzle at 10 and a bullet 20 wide, the launch x is 500 - 50 + 10 - 10 =
    // 450. The negative speed sends the bullet left.
    const Missile::Launch launch{x() - width() / 2 + muzzle.x - _tuning.bulletSize.width / 2,
                                 y() - height() / 2 + muzzle.y + _tuning.bulletSize.height / 2,
                                 -_tuning.bulletSpeed};
    BrakkoSounds::get().rocketFly();
    const auto missile = Missile::create(*this, Params::get()["turret_bullet"], "bullet", launch);
    missile->whenExploded([damage = _tuning.damage](Missile& bullet, PhysicsObject* touched) {
        // Two missiles that meet hurt nobody: this one is just removed. A null `touched` fails
        // both tests.
        if (dynamic_cast<Missile*>(touched))
            bullet.killMissile();
        else if (touched)
            ObjectUtils::hurtUnlessImmune(*touched, bullet, damage);
    });
    state()->add(missile);
}

}  // namespace game
