/*
 * Gives the code of a run one place to reach its two loaders. `create` must come before `getInst`,
 * and after `remove` a new holder can be created for the next run.
 */
#include "game/shared/LoaderProvider.h"

#include "game/shared/Assert.h"

using namespace engine;

namespace game {

LoaderProvider& LoaderProvider::create(std::shared_ptr<AtlasLoader> atlasLoader,
                                       std::shared_ptr<CachedAnimLoader> animLoader) {
    assertThat(!find(), "Second initialization");
    return Singletons::create<LoaderProvider>(std::move(atlasLoader), std::move(animLoader));
}

LoaderProvider& LoaderProvider::getInst() {
    assertThat(find() != nullptr, "Not initialized");
    return *find();
}

LoaderProvider::LoaderProvider(std::shared_ptr<AtlasLoader> atlasLoader,
                               std::shared_ptr<CachedAnimLoader> animLoader)
    : _atlasLoader(std::move(atlasLoader)), _animLoader(std::move(animLoader)) {}

void LoaderProvider::remove() {
    // The loaders are shared, so other owners may keep them alive; emptying them here does not
    // wait for that. Destroying the holder comes last because it deletes this object.
    _atlasLoader->dispose();
    _animLoader->remove();
    Singletons::destroy<LoaderProvider>();
}

}  // namespace game
