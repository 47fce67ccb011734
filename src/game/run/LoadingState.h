#pragma once

#include "engine/framework/State.h"

#include <memory>
#include <string>

namespace game {

class AtlasLoader;
class CachedAnimLoader;
class ILevel;

/// Between the menus and a run: loads the run's files and its level behind the loading movie, and waits for
/// an ad to close.
class LoadingState : public engine::State {
public:
    /// The free run has no path.
    LoadingState(std::string levelPath, bool freeRun);

    void initialize() override;
    void destroy() override;

private:
    void onAssetsLoaded();
    void loadLevel();
    void onLevelLoaded();
    void onLevelLoadError();
    void startRun();

    std::string _levelPath;
    bool _freeRun;
    std::shared_ptr<AtlasLoader> _assetLoader;
    std::shared_ptr<CachedAnimLoader> _animLoader;
    std::shared_ptr<ILevel> _level;
    int _loadersBusy = 2;  // the atlas takes longest, so it is decoded beside the animations
    bool _holdsLoaders = false;
    engine::Subscription _adClosed;
};

}  // namespace game
