/*
 * Declares a turret that goes from waiting to firing to wreck, driven by its updates, a timer and
 * the events of its animation player. The numbers from the preset are read once, into `Tuning`.
 */
#pragma once

#include "engine/display/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/runtime/Timers.h"
#include "game/level_objects/IDamageable.h"
#include "game/level_objects/LevelObject.h"

namespace game {

/// A turret. Once near the screen it fires to the left, on a timer.
class Shooter : public LevelObject<engine::PhysicsObject>, public IDamageable {
public:
    static std::shared_ptr<engine::PhysicsObject> create(const ObjectSource& source);
    Shooter(const ObjectSource& source, BatchSheetAnimPtr player);

    void damage(double amount, engine::Point normal, std::string_view reactionAnim) override;

private:
    // Moves forward only: `Idle` to `Firing`, and from either to `Destroyed`, which is final.
    enum class Phase { Idle, Firing, Destroyed };

    struct Tuning {
        double fireRate;
        // Given as a plain amount; `fire` negates it for the direction.
        double bulletSpeed;
        engine::Size bulletSize;
        double damage;
        // Dealt by touching the turret itself, while `damage` is dealt by its bullets.
        double collisionDamage;
        int weight;
        bool destroyable;
    };

    void update(double seconds) override;
    void handleBeginContact(const engine::Contact& contact) override;
    void destroy() override;
    void openFire();
    void fire();

    Tuning _tuning;
    std::string _taskName;
    Phase _phase = Phase::Idle;
    // Parent of both player and smoke, so a bone's position measured in it can be used directly to
    // place the smoke.
    std::shared_ptr<engine::Sprite> _content;
    BatchSheetAnimPtr _player;
    std::shared_ptr<engine::ParticleSystem> _smoke;
    engine::Timers::Prepared _timer;
    // Declared last, so it is destroyed before the timer and the player that its callbacks use.
    engine::Subscriptions _events;
};

}  // namespace game
