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
    int numParticles() const { return static_cast<int>(_particles.size()); }

    void render(Batcher& batcher, const DrawState& state) override;
    std::optional<Rect> measure(const Matrix&) const override { return std::nullopt; }

    Point emitterPosition;
    double emitAngle = 0;  ///< degrees clockwise from the x axis; at first that of the description

private:
    /// What a particle is born with; the rest follows from its age.
    struct Particle {
        Point origin;
        Point velocity;
        double life;
        double extraSize;
        double spin;  // radians a second
        double age;
    };

    void emitFor(double seconds);
    void spawn(double age);

    std::shared_ptr<const ParticleConfig> _config;
    TexturePtr _texture;
    std::vector<Particle> _particles;  // oldest first
    bool _emitting = false;
    double _untilNext = 0;  // seconds
};

/// Updates since the counters were last reset, for a profiler. A singleton.
struct ParticleCounters {
    int emitters = 0;
    int particles = 0;
};

}  // namespace engine
