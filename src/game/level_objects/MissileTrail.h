#pragma once

#include "engine/framework/GameObject.h"
#include "engine/particles/ParticleSystem.h"

namespace game {

/// The smoke that a missile lays in the world. It stays where the missile started, and outlives it until the
/// last puff has gone.
class MissileTrail : public engine::GameObject {
public:
    MissileTrail(engine::Point start, std::shared_ptr<engine::ParticleSystem> smoke, double emitterOffset);

    void follow(double missileX, double seconds);
    void stopEmitting() { _smoke->stop(); }
    void fadeOut();

private:
    void destroy() override { _fading.cancel(); }

    std::shared_ptr<engine::ParticleSystem> _smoke;
    double _emitterOffset;
    engine::Subscription _fading;
};

}  // namespace game
