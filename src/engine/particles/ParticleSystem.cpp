/*
 * Emits, ages and draws the particles of one emitter. Only what a particle is born with and its
 * age are stored; render() works out place, size, turn, colour and alpha from these. A step
 * therefore just ages the particles, removes the dead and adds the new, and the time left until
 * the next birth is carried over to the following step.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/display/Batcher.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

// Blends the three 8-bit channels one by one. Halfway from 0x000000 to 0xFF0000, red is 127.5,
// which rounds to 128 and gives 0x800000.
Color mix(Color from, Color to, double share) {
    Color mixed = 0;
    for (int shift : {16, 8, 0}) {
        double channel = std::lerp(from >> shift & 0xFF, to >> shift & 0xFF, share);
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is slower
        mixed |= static_cast<Color>(channel + 0.5) << shift;
    }
    return mixed;
}

}  // namespace

// emitAngle is declared before _config and so is initialised first, while `config` has not yet
// been moved from.
ParticleSystem::ParticleSystem(std::shared_ptr<const ParticleConfig> config, TexturePtr texture)
    : emitAngle(config->angle.mean), _config(std::move(config)), _texture(std::move(texture)) {
    blendMode = _config->blendMode;
    touchable = false;
    // emitFor() never goes beyond this number, so adding particles does not reallocate.
    _particles.reserve(_config->maxParticles);
}

void ParticleSystem::start() {
    // Only a real start resets the clock, and the first particle is then due at once. Calling this
    // again while emitting changes nothing.
    if (!std::exchange(_emitting, true))
        _untilNext = 0;
}

void ParticleSystem::stop(bool clearParticles) {
    _emitting = false;
    if (clearParticles)
        _particles.clear();
}

void ParticleSystem::advanceTime(double seconds) {
    // Written this way round so that NaN is turned away too.
    if (!(seconds > 0))
        return;
    // The old particles age before new ones are added, because spawn() already gives those their
    // age within this step.
    for (Particle& particle : _particles)
        particle.age += seconds;
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (_emitting)
        emitFor(seconds);

    ParticleCounters& counters = Singletons::get<ParticleCounters>();
    ++counters.emitters;
    counters.particles += numParticles();
}

/// Each particle is as old as the rest of the step, so that a stream is even at any frame rate.
void ParticleSystem::emitFor(double seconds) {
    const double longestLife = _config->life.mean + _config->life.variance;
    // With a rate of 10 and a step of 0.25 s from a fresh start, the ages are 0.25, 0.15 and 0.05;
    // the next would be -0.05, so 0.05 s remain until the next birth. The cap at the longest life
    // skips births that would be dead by now, which keeps the loop short after a long pause.
    double age = std::min(seconds - _untilNext, longestLife);
    for (; age > 0; age -= 1 / _config->rate) {
        // When the system is full the birth is lost, not put off: the clock runs on.
        if (numParticles() < _config->maxParticles)
            spawn(age);
    }
    _untilNext = -age;
}

void ParticleSystem::spawn(double age) {
    Random& random = Runtime::get().effectsRandom();
    auto draw = [&](ParticleConfig::Spread spread) {
        return spread.mean + spread.variance * random.between(-1, 1);
    };

    const double angle = toRadians(draw({emitAngle, _config->angle.variance}));
    const Particle particle{
        .origin = {draw({emitterPosition.x, _config->positionVariance.x}),
                   draw({emitterPosition.y, _config->positionVariance.y})},
        .velocity = Point{std::cos(angle), std::sin(angle)} * draw(_config->speed),
        .life = draw(_config->life),
        .extraSize = draw({0, _config->startSize.variance}),
        .spin = toRadians(draw(_config->spin)),
        .age = age,
    };
    // Also drops lives drawn at zero or below. All particles kept have an age below their life, so
    // render() can divide by it and gets a share from 0 up to 1.
    if (particle.age < particle.life)
        _particles.push_back(particle);
}

void ParticleSystem::render(Batcher& batcher, const DrawState& state) {
    const ParticleConfig& config = *_config;
    const Point centre{_texture->width() / 2, _texture->height() / 2};
    for (const Particle& particle : _particles) {
        const double share = particle.age / particle.life;
        const double size = std::lerp(config.startSize.mean, config.endSize, share) + particle.extraSize;
        if (size <= 0)
            continue;
        const double scale = size / _texture->width();
        // Origin + velocity * age + gravity * age² / 2. With velocity (100, 0), gravity (0, 200)
        // and an age of 0.5, the particle is (50, 25) away from its origin.
        const Point place =
            particle.origin + (particle.velocity + config.gravity * (particle.age / 2)) * particle.age;
        const Matrix matrix = Matrix::compose(place, {scale, scale}, particle.spin * particle.age, centre);
        batcher.drawTexture(
            *_texture,
            state.child(matrix, std::lerp(config.startAlpha, config.endAlpha, share), BlendMode::Auto),
            mix(config.startColor, config.endColor, share));
    }
}

}  // namespace engine
