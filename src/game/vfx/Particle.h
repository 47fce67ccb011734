#pragma once

#include "engine/particles/ParticleSystem.h"

namespace game {

class Particle {
public:
    /// A new emitter, not started, with its picture from the run's atlas; null, and logged, when the
    /// description or the picture is missing.
    static std::shared_ptr<engine::ParticleSystem> createParticleSystem(std::string_view name);
};

}  // namespace game
