#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/Texture.h"
#include "engine/particles/ParticleConfig.h"

namespace engine {

/// An emitter with its particles, which live in its own space. Its owner advances it.
/// It has no bounds and takes no touches, so it never changes the size of what holds it.
class ParticleSystem : public DisplayObject {
public:
    ParticleSystem(std::shared_ptr<const ParticleConfig> config, TexturePtr texture);

    void start();
    /// Particles that are out live on, unless they are cleared.
    void stop(bool clearParticles = false);
    void advanceTime(double seconds);
    bool isEmitting() const;
    int numParticles() const;

    void render(Batcher& batcher, const DrawState& state) override;
    std::optional<Rect> measure(const Matrix&) const override { return std::nullopt; }

    Point emitterPosition;
    double emitAngle = 0;  ///< degrees clockwise from the x axis; at first that of the description
};

/// Updates since the counters were last reset, for a profiler. A singleton.
struct ParticleCounters {
    int emitters = 0;
    int particles = 0;
};

}  // namespace engine
