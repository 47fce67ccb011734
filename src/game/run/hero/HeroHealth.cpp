/*
 * Takes the hero through the phases of a hit. takeHit leads to Dead or to Reaction, and update
 * moves on from Reaction to Pause to Running, where the invincibility counts down and blinks.
 * enter sets the phase and the controls together, so that the hero obeys only while running.
 * storeEnergy does the same for the energy and the value shown.
 */
#include "game/run/hero/HeroHealth.h"

#include "game/core/sounds/BrakkoSounds.h"
#include "game/run/GameState.h"
#include "game/run/Hero.h"
#include "game/run/ILevel.h"

namespace game {

using namespace engine;

HeroHealth::HeroHealth(Hero& hero, Record tuning)
    : _hero(hero),
      _tuning{.fullEnergy = tuning.number("energy"),
              .impulse = tuning.number("collisionImpulse"),
              .reactionTime = tuning.number("collisionReactionTime"),
              .pauseTime = tuning.number("collisionPauseTime"),
              .invincibleTime = tuning.number("invincibleTime"),
              .blinkStart = tuning.number("blinkStartColor"),
              .blinkEnd = tuning.number("blinkEndColor"),
              .blinkSpeed = tuning.number("blinkSpeed")} {
    storeEnergy(_tuning.fullEnergy + GameState::current().getLevel().addedEnergy());
}

void HeroHealth::setEnergy(double value) {
    storeEnergy(value);
    if (isDead()) {
        // collapse locked the look on "death", so it has to be released before runAgain asks for
        // the movement animation.
        _hero.look().unlock();
        runAgain();
    }
}

void HeroHealth::takeHit(double amount, Point normal, std::string_view reaction) {
    if (amount != 0)
        GameState::getLevelStatistic().actionApplied(LevelStatistic::HERO, LevelStatistic::DAMAGE, amount);
    // An omnipotent hero loses no energy, but the damage is still recorded and the reaction still
    // plays.
    if (!Hero::omnipotent())
        storeEnergy(std::max(0.0, _energy - amount));
    if (_energy <= 0)
        collapse();
    else
        react(normal, reaction);
}

void HeroHealth::makeInvincible(double seconds) {
    _hero.playMovement();
    // The total is kept beside the time left, so that blink can tell how much has passed.
    _invulnerableTime = _invulnerableTimeValue = seconds;
}

void HeroHealth::update(double seconds) {
    // The checks follow one another within a call, so a phase entered in one is already charged
    // the same seconds by the next.
    if (_phase == Phase::Reaction && (_phaseTime -= seconds) <= 0) {
        enter(Phase::Pause, _tuning.pauseTime);
        _hero.setVelocity({});
        _hero.look().play("box_idle", {.loops = Armature::FOREVER});
    }
    if (_phase == Phase::Pause && (_phaseTime -= seconds) <= 0)
        runAgain();
    if (_phase == Phase::Running && _invulnerableTime > 0)
        blink(seconds);
}

void HeroHealth::enter(Phase phase, double seconds) {
    _phase = phase;
    _phaseTime = seconds;
    _hero.controlsEnabled = phase == Phase::Running;
    _hero.setFeelsGravity(true);
}

void HeroHealth::storeEnergy(double value) {
    _energy = value;
    // Full energy is reported as 3; with a fullEnergy of 200, an energy of 100 gives 1.5.
    GameState::current().updateEnergy(3 * value / _tuning.fullEnergy);
}

void HeroHealth::collapse() {
    BrakkoSounds::get().background(false);
    BrakkoSounds::get().robotDeath();
    enter(Phase::Dead);
    _hero.setVelocity({});
    _hero.look().lock("death");
}

void HeroHealth::react(Point normal, std::string_view reaction) {
    enter(Phase::Reaction, _tuning.reactionTime);
    // With an impulse of 300, a normal of (1, 0) throws the hero at (-300, 0).
    _hero.setVelocity(normal * -_tuning.impulse);
    if (reaction == "electrified")
        BrakkoSounds::get().elecroTrapCatch();
    else if (reaction == "bulb")
        BrakkoSounds::get().collisionLamp();
    else
        BrakkoSounds::get().cryRoboBox();
    _hero.look().play(reaction.empty() ? "box_start" : reaction, {.duration = _tuning.reactionTime});
}

void HeroHealth::runAgain() {
    enter(Phase::Running);
    makeInvincible();
}

void HeroHealth::blink(double seconds) {
    _invulnerableTime -= seconds;
    if (_invulnerableTime <= 0)
        return removeInvincibility();
    const double range = _tuning.blinkStart - _tuning.blinkEnd;
    // Equal or reversed levels mean no blinking, and fmod below is spared a divisor of zero.
    if (range <= 0)
        return;
    // The grey swings to and fro. With levels of 200 and 100 the range is 100: at 0 travelled it
    // is 200, at 100 it is 100, at 150 it is back up to 150, and at 200 the swing starts over.
    const double travelled =
        std::fmod((_invulnerableTimeValue - _invulnerableTime) * _tuning.blinkSpeed, 2 * range);
    _hero.look().setGrey(toInt(_tuning.blinkEnd + std::abs(range - travelled)));
}

void HeroHealth::removeInvincibility() {
    _invulnerableTime = 0;
    // The swing can stop at any grey, so the starting level is put back.
    _hero.look().setGrey(toInt(_tuning.blinkStart));
    // Comes last, so that a listener finds the hero vulnerable already.
    invincibilityEnded.emit();
}

}  // namespace game
