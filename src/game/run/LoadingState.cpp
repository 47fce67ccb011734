/*
 * Loads the atlas and the animations side by side, then the level, and swaps itself for the
 * `GameState` that plays it. Both loaders report to `onAssetsLoaded`, and the second report starts
 * `loadLevel`, which publishes the loaders before it builds a level. A finished level starts the
 * run at once, or after `adsClosed` when an ad is up. A failure to list the files or to load the
 * level goes through `onLevelLoadError` back to the menu.
 */
#include "game/run/LoadingState.h"

#include "engine/runtime/Logger.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Uncaught.h"
#include "game/ads/Kelvra.h"
#include "game/core/HeroManager.h"
#include "game/core/Main.h"
#include "game/menu/MenuState.h"
#include "game/menu/map/MainMenu.h"
#include "game/run/FreeRunLevel.h"
#include "game/run/GameState.h"
#include "game/run/Level.h"
#include "game/shared/LoaderProvider.h"
#include "game/view/ViewFabric.h"

namespace game {

using namespace engine;

namespace {
constexpr Logger logger{"LoadingState"};
}

LoadingState::LoadingState(std::string levelPath, bool freeRun)
    : _levelPath(std::move(levelPath)),
      _freeRun(freeRun),
      _assetLoader(std::make_shared<AtlasLoader>()),
      _animLoader(std::make_shared<CachedAnimLoader>()) {
    Kelvra::getInst().show();
    Main::getInst().showLoading();
}

void LoadingState::initialize() {
    if (!guarded([this] {
            const HeroManager& heroes = HeroManager::get();
            _animLoader->load(
                ViewFabric::getAllAnimSwf(heroes.getHeroData(heroes.currentHero()).herourl, _freeRun),
                [this] { onAssetsLoaded(); });
            _assetLoader->load("assets/atlas01.png", "assets/atlas01.xml", [this] { onAssetsLoaded(); });
        })) {
        logger.error("Failed to list the files of a run");
        onLevelLoadError();
    }
}

void LoadingState::destroy() {
    _level.reset();
    // True only between `loadLevel` and `startRun`, so the shared assets are released here when
    // the run never began.
    if (_holdsLoaders)
        GameState::releaseAssets();
    State::destroy();
}

void LoadingState::onAssetsLoaded() {
    // Counts down from 2, so the order in which the loaders finish does not matter.
    if (--_loadersBusy == 0)
        loadLevel();
}

void LoadingState::loadLevel() {
    if (!_assetLoader->isLoader())
        return Runtime::get().fail("The level cannot be shown. " + _assetLoader->failure());
    LoaderProvider::create(_assetLoader, _animLoader);
    _holdsLoaders = true;
    // Whatever stops the level on its way goes back to the map, never leaving the loading screen up.
    if (!guarded([this] {
            if (_freeRun)
                _level = std::make_shared<FreeRunLevel>();
            else
                _level = std::make_shared<Level>();
            _level->load(
                _levelPath, [this] { onLevelLoaded(); }, [this] { onLevelLoadError(); });
        }))
        onLevelLoadError();
}

void LoadingState::onLevelLoaded() {
    if (Kelvra::getInst().isShown()) {
        // The subscription is kept in a member, and `startRun` cancels it, so that the ad's
        // closing starts one run.
        _adClosed = Kelvra::getInst().adsClosed.connect([this] { startRun(); });
        return;
    }
    startRun();
}

void LoadingState::onLevelLoadError() {
    logger.error("Failed to load level");
    Kelvra::getInst().hide();
    Main::getInst().dropAutostartLevel();
    MainMenu::initData();
    Main::getInst().setState(std::make_shared<MenuState>());
}

void LoadingState::startRun() {
    _adClosed.cancel();
    // Cleared before the change of state: from here the assets belong to the run, and `destroy`
    // must not release them.
    _holdsLoaders = false;
    Main::getInst().setState(std::make_shared<GameState>(_level, _freeRun));
}

}  // namespace game
