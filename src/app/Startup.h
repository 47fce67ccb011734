#pragma once

#include "engine/runtime/Subscription.h"
#include "game/core/InitBitmapFont.h"
#include "game/shared/AtlasLoader.h"

#include <functional>

namespace app {

/// The way from an empty stage to the first state: two chains of loads, of which the later opens the menu.
/// A chain that cannot finish ends the program with a message, through `Runtime::fail`.
class Startup {
public:
    /// Starts what nothing waits for, and puts up the loading movie.
    Startup();

    /// Parameters, profile, texts, settings, sounds, and then all catalogues and services.
    void loadData();
    /// The menu atlas and the theme made of it.
    void loadTheme();

private:
    /// A step as a completion callback, in which an exception is fatal.
    std::function<void()> step(void (Startup::*body)());

    void onParamsLoaded();
    void onLocalizationLoaded();
    void onSoundLoaded();
    void onMenuAtlasLoaded();
    void initMenu();

    game::InitBitmapFont _smallFont{"agencyb22"};
    game::InitBitmapFont _largeFont{"techno90"};
    game::AtlasLoader _menuAtlasLoader;
    engine::Subscriptions _steps;  ///< those that singletons keep for later
    bool _dataLoaded = false;
    bool _atlasLoaded = false;
};

}  // namespace app
