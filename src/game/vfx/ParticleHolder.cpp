/*
 * Keeps particle effects by name and passes starts, stops, scale and time on to them. Each effect
 * is shared with the container it was added to, so onRemove() has to detach it there as well as
 * drop it here. Time reaches the effects through update().
 */
#include "game/vfx/ParticleHolder.h"

#include "engine/display/DisplayObjectContainer.h"
#include "engine/runtime/Logger.h"
#include "game/shared/Assert.h"
#include "game/vfx/Particle.h"

using namespace engine;

namespace game {
namespace {
constexpr Logger logger{"ParticleHolder"};
}

void ParticleHolder::addEffect(const std::string& name, DisplayObjectContainer& container, Point point) {
    assertThat(!_effects.contains(name));
    auto effect = Particle::createParticleSystem(name);
    if (!effect) {
        // The name stays free after a failure, and later calls to start or stop it do nothing.
        logger.error("Failed to create particle effect {0}", name);
        return;
    }
    effect->emitterPosition = point;
    container.addChild(effect);
    _effects.emplace(name, std::move(effect));
}

void ParticleHolder::update(double seconds) {
    for (const auto& [name, effect] : _effects)
        effect->advanceTime(seconds);
}

void ParticleHolder::start(std::string_view name) {
    if (ParticleSystem* effect = getEffect(name))
        effect->start();
}

void ParticleHolder::stop(std::string_view name) {
    if (ParticleSystem* effect = getEffect(name))
        effect->stop();
}

void ParticleHolder::stopAll() {
    for (const auto& [name, effect] : _effects)
        effect->stop();
}

// Reaches the effects held now; one added later keeps its own scale.
void ParticleHolder::scaleAll(double scaleX, double scaleY) {
    for (const auto& [name, effect] : _effects)
        effect->setScale(scaleX, scaleY);
}

ParticleSystem* ParticleHolder::getEffect(std::string_view name) const {
    const auto found = _effects.find(name);
    return found == _effects.end() ? nullptr : found->second.get();
}

void ParticleHolder::onRemove() {
    // The map is emptied before the loop, so the holder already has no effects while they are
    // detached, and a second call finds nothing to do.
    for (const auto& [name, effect] : std::exchange(_effects, {})) {
        effect->removeFromParent();
        effect->stop(/*clearParticles=*/true);
    }
}

}  // namespace game
