/*
 * Builds an emitter in two lookups, first the description by its name and then the picture which
 * that description mentions, and gives up with null at the first that fails.
 */
#include "game/vfx/Particle.h"

#include "engine/runtime/Logger.h"
#include "game/core/ParticleLoader.h"
#include "game/shared/LoaderProvider.h"

using namespace engine;

namespace game {
namespace {
constexpr Logger logger{"Particle"};
}

std::shared_ptr<ParticleSystem> Particle::createParticleSystem(std::string_view name) {
    const ParticleLoader* loader = ParticleLoader::getInst();
    // A loader that does not exist yet ends in the same error as an unknown name.
    auto config = loader ? loader->getConfig(name) : nullptr;
    if (!config) {
        logger.error("Failed to find config {0} for particle system", name);
        return nullptr;
    }
    const std::string_view textureName = ParticleLoader::keyOf(config->textureFile);
    TexturePtr texture = LoaderProvider::getInst().atlasLoader().getTexture(textureName);
    if (!texture) {
        logger.error("Failed to find texture {0} for particle effect {1}", textureName, name);
        return nullptr;
    }
    return std::make_shared<ParticleSystem>(std::move(config), std::move(texture));
}

}  // namespace game
