/*
 * Stays at the missile's start and moves only the emitter, so puffs already laid don't travel
 * along.
 */
#include "game/level_objects/MissileTrail.h"

#include "engine/runtime/Runtime.h"

namespace game {

using namespace engine;

MissileTrail::MissileTrail(Point start, std::shared_ptr<ParticleSystem> smoke, double emitterOffset)
    : GameObject("missile tail particles", start), _smoke(std::move(smoke)), _emitterOffset(emitterOffset) {
    _smoke->emitterPosition = {emitterOffset, 0};
    _smoke->start();
    setView(_smoke);
}

void MissileTrail::follow(double missileX, double seconds) {
    _smoke->advanceTime(seconds);
    // Started at 100 with an offset of -10, a missile at 160 puts the emitter at 50.
    _smoke->emitterPosition.x = _emitterOffset + missileX - x();
}

void MissileTrail::fadeOut() {
    constexpr double SECONDS_PER_FRAME = 0.02;
    stopEmitting();
    if (isKilled())
        return;
    // The missile no longer calls follow(), so the frame event advances the smoke.
    _fading = Runtime::get().enterFrame.connect([this](double) {
        _smoke->advanceTime(SECONDS_PER_FRAME);
        if (_smoke->numParticles() == 0)
            kill();
    });
}

}  // namespace game
