#pragma once

#include "engine/runtime/Geometry.h"
#include "engine/runtime/Record.h"
#include "engine/runtime/Signal.h"

#include <string_view>

namespace game {

class Hero;

/// The hero's energy and what follows a hit: thrown back, dazed, then blinking and safe for a while; or dead.
class HeroHealth {
public:
    HeroHealth(Hero& hero, engine::Record tuning);

    double energy() const { return _energy; }
    /// The HUD follows. A dead hero gets up again.
    void setEnergy(double value);
    bool isDead() const { return _phase == Phase::Dead; }
    /// Thrown back or dazed.
    bool isStunned() const { return _phase == Phase::Reaction || _phase == Phase::Pause; }
    bool isVulnerable() const { return !isStunned() && _invulnerableTime <= 0; }

    /// A hit that nothing has warded off.
    void takeHit(double amount, engine::Point normal, std::string_view reaction);
    void makeInvincible(double seconds);
    /// For as long as after a hit.
    void makeInvincible() { makeInvincible(_tuning.invincibleTime); }
    void update(double seconds);

    engine::Signal<> invincibilityEnded;

private:
    enum class Phase { Running, Reaction, Pause, Dead };

    struct Tuning {
        double fullEnergy;
        double impulse;
        double reactionTime;
        double pauseTime;
        double invincibleTime;
        double blinkStart;  // grey levels
        double blinkEnd;
        double blinkSpeed;  // grey levels per second
    };

    void enter(Phase phase, double seconds = 0);
    void storeEnergy(double value);
    void collapse();
    void react(engine::Point normal, std::string_view reaction);
    void runAgain();
    void blink(double seconds);
    void removeInvincibility();

    Hero& _hero;
    Tuning _tuning;
    double _energy = 0;
    Phase _phase = Phase::Running;
    double _phaseTime = 0;              // left of a reaction or pause
    double _invulnerableTime = 0;       // left
    double _invulnerableTimeValue = 0;  // in all
};

}  // namespace game
