#pragma once

#include "engine/runtime/Singletons.h"
#include "game/core/CachedAnimLoader.h"
#include "game/shared/AtlasLoader.h"

namespace game {

/// Holds the loaders of the current run, from the end of its loading until its assets are released.
class LoaderProvider {
public:
    /// Asserts that no holder exists.
    static LoaderProvider& create(std::shared_ptr<AtlasLoader> atlasLoader,
                                  std::shared_ptr<CachedAnimLoader> animLoader);
    /// Asserts that one exists.
    static LoaderProvider& getInst();
    /// Null outside a run; for teardown, where the holder may have gone first.
    static LoaderProvider* find() { return engine::Singletons::find<LoaderProvider>(); }

    AtlasLoader& atlasLoader() const { return *_atlasLoader; }
    CachedAnimLoader& animLoader() const { return *_animLoader; }

    /// Releases what both loaders hold, and destroys the holder.
    void remove();

private:
    friend class engine::Singletons;
    LoaderProvider(std::shared_ptr<AtlasLoader> atlasLoader, std::shared_ptr<CachedAnimLoader> animLoader);

    std::shared_ptr<AtlasLoader> _atlasLoader;
    std::shared_ptr<CachedAnimLoader> _animLoader;
};

}  // namespace game
