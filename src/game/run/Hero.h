#pragma once

#include "engine/framework/HeroObject.h"
#include "game/level_objects/IDamageable.h"
#include "game/run/hero/HeroGun.h"
#include "game/run/hero/HeroHealth.h"
#include "game/run/hero/HeroInput.h"
#include "game/run/hero/HeroJump.h"
#include "game/run/hero/HeroLook.h"

#include <functional>
#include <string>
#include <string_view>

namespace game {

class HeatStart;

/// The player's robot. It moves and meets things here; its input, jump, gun, health and look are parts of
/// their own.
class Hero : public engine::HeroObject, public IDamageable {
public:
    static constexpr const char* BULLET_NAME = "HeroBullet";
    static constexpr const char* NAME_FLOOR_PLATFORM = "bottom";

    /// A cheat for all runs: hits cost no energy.
    static bool omnipotent();
    static void setOmnipotent(bool on);

    Hero(std::string name, const engine::Placement& placement);

    // --- Input ---

    /// The left half of the stage jumps, the right half shoots.
    void controlPressed(int touchId, engine::Point position) { _input.touchBegan(touchId, position); }
    void controlReleased(int touchId) { _input.touchEnded(touchId); }

    // --- Motion ---

    /// The run speed, in pixels per second.
    double calcSpeed() const { return _speed; }
    void speedUp(double delta);
    /// It stands, and may jump on the spot.
    void waitStart(bool on = true);
    bool isWaiting() const { return _waitStart; }
    void stopMovement();
    void shiftBy(engine::Point delta) override;
    /// What the camera follows.
    const std::shared_ptr<engine::Point>& cameraTarget() const { return _cameraTarget; }
    void aimCamera() { _cameraTarget->x = x(); }

    // --- Gun ---

    void setWeapon(double fireRate, int maxBullets) { _gun.setWeapon(fireRate, maxBullets); }
    /// Every bullet calls it once, when it explodes or leaves the screen.
    void onBulletExplode() { _gun.onBulletExplode(); }

    // --- Damage ---

    /// Throws it back against `normal`. `reaction` names its animation; empty for the usual one.
    void damage(double amount, engine::Point normal, std::string_view reaction) override;
    bool acceptDamage() const { return _health.isVulnerable() && !_heatStart; }
    /// False for what a dash or the head start smashes through.
    bool canDamage(const engine::PhysicsObject& object) const;
    /// Whether it has run into something, rather than landed on it or bumped its head. `normal` points there.
    bool isSideContact(engine::Point normal) const;
    void makeInvincible(double seconds) { _health.makeInvincible(seconds); }
    double energy() const { return _health.energy(); }
    /// Revives a dead hero.
    void setEnergy(double value);
    bool isDead() const { return _health.isDead(); }

    // --- For boosters ---

    HeroLook& look() { return _look; }
    engine::Armature& getArmature() const { return _look.armature(); }
    ParticleHolder& particles() { return _look.particles(); }
    /// Names its animations on the ground and in the air, and plays the one that fits.
    void setAnims(std::string_view walk = HeroLook::WALK, std::string_view jump = HeroLook::JUMP);
    void playMovement() { _look.playMovement(onGround()); }

    /// While there is one it steers, and the two motion hooks wait.
    HeatStart* heatStart() const { return _heatStart; }
    void setHeatStart(HeatStart* heatStart) { _heatStart = heatStart; }

    /// The velocity, in place of running, jumping and falling.
    std::function<engine::Point()> updateSpeed;
    /// Runs after the camera target has been put on the hero, and may move either.
    std::function<void()> updatePos;
    /// Hears first of each animation that completes; true keeps it from the hero.
    std::function<bool(const std::string& animation)> updateAnim;

protected:
    void update(double seconds) override;
    void destroy() override;
    void handleLanding() override;
    void handleBeginContact(const engine::Contact& contact) override;
    bool handlePreContact(const engine::Contact& contact) const override;

private:
    void obeyInput();
    void shoot();
    void jump();
    void endJump();
    void updateBoosters(double seconds);
    void steer(double seconds);
    void hitWall(const engine::Contact& contact);
    void onAnimationCompleted(const std::string& animation);
    void die();

    HeroLook _look;
    HeroInput _input;
    HeroJump _jump;
    HeroGun _gun;
    HeroHealth _health;

    double _speed;
    double _maxSpeed;
    double _touchDamage;
    double _collisionDamage;
    double _collisionThreshold;
    bool _waitStart = false;
    HeatStart* _heatStart = nullptr;
    std::shared_ptr<engine::Point> _cameraTarget;
    engine::Subscriptions _listeners;
};

}  // namespace game
