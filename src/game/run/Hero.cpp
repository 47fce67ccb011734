/*
 * Runs the player's robot frame by frame: `update` advances the timers, turns input into shots and
 * jumps, lets the boosters act, and then picks one source of velocity for the physics. Contacts
 * arrive apart from that: the pre-contact check decides whether a body pushes back, and the
 * begin-contact handler decides who is hurt. Accepted hits go through `damage`, which gives up the
 * active booster, and the end of the death animation ends the run. The active booster is looked up
 * afresh at each use, whereas the head start is a raw pointer kept here.
 */
#include "game/run/Hero.h"

#include "engine/display/Stage.h"
#include "engine/framework/PlatformObject.h"
#include "engine/runtime/Logger.h"
#include "engine/runtime/Singletons.h"
#include "game/core/sounds/BrakkoSounds.h"
#include "game/level_objects/RenderOrder.h"
#include "game/level_objects/StaticPlatform.h"
#include "game/run/BoosterManager.h"
#include "game/run/GameState.h"
#include "game/run/boosters/HeatStart.h"
#include "game/run/boosters/Jetpack.h"
#include "game/run/boosters/Nitro.h"
#include "game/run/boosters/Plane.h"
#include "game/run/boosters/Shield.h"
#include "game/shared/Params.h"

namespace game {

using namespace engine;

namespace {

constexpr Logger logger{"Hero"};

struct Cheats {
    bool omnipotent = false;
};

Record tuning() {
    return Params::get()["hero"];
}

// Null when there is no active booster or it is of another type, so a caller tests the result
// before using it.
template <class Booster>
Booster* active() {
    return BoosterManager::get().activeAs<Booster>();
}

bool isDashing() {
    const Nitro* nitro = active<Nitro>();
    return nitro && nitro->isBusy();
}

}  // namespace

bool Hero::omnipotent() {
    return Singletons::get<Cheats>().omnipotent;
}

void Hero::setOmnipotent(bool on) {
    Singletons::get<Cheats>().omnipotent = on;
}

Hero::Hero(std::string name, const Placement& placement)
    : HeroObject(std::move(name), placement, placement.width / 2),
      _look(tuning()),
      _input(*this),
      _jump(tuning()),
      _gun(tuning()),
      _health(*this, tuning()),
      _speed(tuning().number("speed")),
      _maxSpeed(tuning().number("maxSpeed")),
      _touchDamage(tuning().number("damage")),
      _collisionDamage(tuning().number("collisionDamage")),
      _collisionThreshold(tuning().number("collisionThreshold")),
      _cameraTarget(std::make_shared<Point>(Point{0, Stage::get().stageHeight()})) {
    // The rig's origin is the body's centre.
    setView(_look.sharedArmature());
    view()->setPosition({});
    setViewOffset({tuning().number("imageOffsetX"), tuning().number("imageOffsetY")});
    setLayer(RenderOrder::HERO);

    _listeners += _input.jumpReleased.connect([this] { endJump(); });
    // A wall the hero already leans on sends no new begin-contact, so the standing contacts are
    // tested again once a hit can count.
    _listeners += _health.invincibilityEnded.connect(
        [this] { forEachContact([this](const Contact& contact) { hitWall(contact); }); });
    _listeners += getArmature().completed.connect(
        [this](const std::string& animation) { onAnimationCompleted(animation); });
}

void Hero::speedUp(double delta) {
    _speed = std::min(_maxSpeed, _speed + delta);
}

void Hero::waitStart(bool on) {
    _waitStart = on;
    if (!on)
        _look.stand(false);
}

void Hero::stopMovement() {
    setVelocity({0, velocity().y});
}

void Hero::shiftBy(Point delta) {
    HeroObject::shiftBy(delta);
    // The camera's point moves along with the hero, or the view would lag by `delta.x` until the
    // next `aimCamera`.
    _cameraTarget->x += delta.x;
}

void Hero::damage(double amount, Point normal, std::string_view reaction) {
    if (isDead() || GameState::current().isFinishing())
        return;
    // Asked before `freeBooster`, which would take the shield away and leave the hit looking
    // unshielded.
    const bool shielded = active<Shield>() != nullptr;
    if (!shielded && !acceptDamage())
        return;
    BoosterManager::get().freeBooster(false);
    if (shielded)
        _health.makeInvincible();
    else
        _health.takeHit(amount, normal, reaction);
}

// Here `object` is the one that would do the damage. With neither a head start nor a Nitro the
// answer is always true.
bool Hero::canDamage(const PhysicsObject& object) const {
    const Nitro* nitro = active<Nitro>();
    return !_heatStart && (!nitro || nitro->canDamage(object));
}

bool Hero::isSideContact(Point normal) const {
    // The corner of a crate one cell up is just under the threshold, yet would stop a runner for good.
    constexpr double OVERHEAD_CORNER = 0.6;
    // The normal points at the other body and y grows downwards, so a negative y means above. With
    // a threshold of 0.75, (0.7, -0.71) is a side contact on the ground but not in the air.
    const bool wedged = onGround() && normal.y < 0 && normal.x > OVERHEAD_CORNER;
    return wedged || std::abs(normal.x) > _collisionThreshold;
}

void Hero::setEnergy(double value) {
    // Death has to be tested before the new energy is set, since that may revive the hero with the
    // old jump still in progress.
    if (isDead())
        _jump.land();
    _health.setEnergy(value);
}

void Hero::setAnims(std::string_view walk, std::string_view jump) {
    _look.setAnims(walk, jump);
    playMovement();
}

void Hero::update(double seconds) {
    _gun.advance(seconds);
    _jump.advance(seconds);
    _health.update(seconds);
    // The jump learns of the ground before input is read, so a press in the frame of landing meets
    // a jump that has already landed.
    if (onGround())
        _jump.land();
    if (controlsEnabled) {
        obeyInput();
        updateBoosters(seconds);
        steer(seconds);
    }
    // Comes after `steer`, which would set the run speed again. The vertical velocity stays, so a
    // hero that dies in the air goes on falling.
    if (isDead())
        stopMovement();

    aimCamera();
    if (updatePos && !_heatStart && !_input.isStopHeld())
        updatePos();
    // A ceiling, as y grows downwards: at height 60, a y of 45 becomes 60. It follows `updatePos`,
    // so it binds a booster's moves too.
    if (y() < height())
        setY(height());
    particles().update(seconds);
}

void Hero::destroy() {
    // The listeners capture `this` and one hangs on the rig's animations, so they go before the
    // look is cleared.
    _listeners.clear();
    _look.clear();
}

void Hero::handleLanding() {
    if (auto* plane = active<Plane>())
        plane->stop();
    if (!_health.isStunned() && !active<Jetpack>() && !isDashing())
        playMovement();
}

void Hero::handleBeginContact(const Contact& contact) {
    if (isDead())
        return;
    HeroObject::handleBeginContact(contact);
    if (canDamage(contact.other))
        hitWall(contact);
    else if (auto* victim = dynamic_cast<IDamageable*>(&contact.other))
        victim->damage(_touchDamage, {}, {});
}

bool Hero::handlePreContact(const Contact& contact) const {
    // True keeps the contact solid. During the head start only the bottom floor is.
    if (_heatStart)
        return contact.other.name() == NAME_FLOOR_PLATFORM && dynamic_cast<PlatformObject*>(&contact.other);
    // A dash smashes what it meets, and must not be slowed by that.
    if (!canDamage(contact.other))
        return false;
    const bool hostile = (contact.other.filter().category & category::BAD_GUYS) != 0;
    // While hits do not count, the hero runs through a bad guy but can still stand on it: normal
    // (1, 0) gives false, (0, 1) gives true.
    return acceptDamage() || !hostile || !isSideContact(contact.normal);
}

void Hero::obeyInput() {
    if (_input.takeShot())
        shoot();
    if (_input.takeJump()) {
        jump();
        // A tap shorter than a frame must not leave a thrust on.
        if (!_input.isJumpHeld())
            endJump();
    }
}

void Hero::shoot() {
    if (auto* nitro = active<Nitro>(); nitro && !_heatStart)
        nitro->start();
    else
        _gun.shoot(*this);
}

void Hero::jump() {
    // The head start does not use up the press: the jetpack or the plain jump below may start as
    // well, but `steer` takes its velocity from the head start.
    if (_heatStart)
        _heatStart->start();
    if (isDashing())
        return;
    if (auto* jetpack = active<Jetpack>())
        return jetpack->start();
    if (!_jump.start())
        return;
    BrakkoSounds::get().jump();
    GameState::getLevelStatistic().actionApplied(LevelStatistic::HERO, LevelStatistic::JUMP, 1);
    _look.playMovement(false);
}

void Hero::endJump() {
    if (auto* jetpack = active<Jetpack>())
        jetpack->stop();
    if (auto* plane = active<Plane>())
        plane->stop();
    if (_heatStart)
        _heatStart->stop();
}

void Hero::updateBoosters(double seconds) {
    if (const BoosterManager& boosters = BoosterManager::get(); boosters.isActiveBooster())
        boosters.getActiveBooster()->update(seconds);
    if (_heatStart)
        _heatStart->update(seconds);
    auto* plane = active<Plane>();
    // Tested each frame, so a button held since take-off opens the plane once the rise is over.
    if (plane && !_heatStart && !_jump.isRising() && _input.isJumpHeld() && !onGround())
        plane->start();
}

void Hero::steer(double seconds) {
    Point motion;
    bool falling = false;
    if (_heatStart) {
        motion = _heatStart->velocity();
    } else if (updateSpeed) {
        motion = updateSpeed();
    } else {
        // No value means the jump gives no lift: gravity is switched on and the physics' own
        // vertical velocity is kept. During a rise, as under a head start or a booster's hook,
        // gravity is off.
        const std::optional<double> rise = _jump.velocityOver(seconds);
        falling = !rise;
        motion = {_waitStart ? 0 : _speed, rise.value_or(velocity().y)};
        if (_waitStart)
            _look.stand(true);
    }
    setFeelsGravity(falling);
    setVelocity({_input.isStopHeld() ? 0 : motion.x, motion.y});
}

void Hero::hitWall(const Contact& contact) {
    constexpr double UPRIGHT = 0.9999;  // 1, but for the solver's rounding
    // Only an upright face straight ahead hurts: (1, 0) does, a corner's (0.98, 0.2) does not, nor
    // does a wall behind, where x is negative.
    if (!contact.sensor && !contact.ignored && contact.normal.x >= UPRIGHT &&
        dynamic_cast<StaticPlatform*>(&contact.other))
        damage(_collisionDamage, contact.normal, {});
}

void Hero::onAnimationCompleted(const std::string& animation) {
    // A hook that returns true for "death" also holds off `die`, and with it the end of the run.
    if (updateAnim && updateAnim(animation))
        return;
    if (animation == "death")
        die();
}

void Hero::die() {
    particles().stopAll();
    // Not forced, so a rescue offer may follow and `setEnergy` may bring this same hero back.
    GameState::current().gameOver(false);
    logger.info("hero death!!!");
}

}  // namespace game
