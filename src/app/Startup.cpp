/*
 * Runs start-up as two chains of completion callbacks that meet in `initMenu`. The data chain goes
 * from parameters to texts to sounds, each step starting the next load, and the theme chain loads
 * one atlas. Either may finish first, and the second to arrive opens the menu. Callbacks made by
 * `step` hold a plain `this`, so the object must outlive the loads it has started.
 */
#include "app/Startup.h"

#include "app/Catalogues.h"
#include "engine/runtime/Logger.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/OfferWall.h"
#include "game/ads/Applifier.h"
#include "game/ads/Kelvra.h"
#include "game/core/LoadingMovie.h"
#include "game/core/Main.h"
#include "game/core/ParticleLoader.h"
#include "game/core/PlayerData.h"
#include "game/core/Settings.h"
#include "game/core/localization/Local.h"
#include "game/core/sounds/BrakkoSounds.h"
#include "game/menu/GameTheme.h"
#include "game/menu/MenuState.h"
#include "game/menu/map/MainMenu.h"
#include "game/shared/BuildSettings.h"
#include "game/shared/Params.h"
#include "game/shared/contract/DataContract.h"

#include <fmt/format.h>

namespace app {

using namespace engine;
using namespace game;

namespace {

constexpr Logger logger{"Startup"};

void fail(const std::string& cause) {
    Runtime::get().fail("The game cannot start. " + cause);
}

/// Every breach goes to the log; the first one, and how many more there are, to the player.
void failOnBreaches(const std::vector<SchemaBreach>& breaches) {
    // Needs at least one breach, since it reads `front()`; its caller checks for that. With three
    // breaches the player sees the first, followed by "(and 2 more in the log)".
    const std::string file = Params::ALL_PARAMS_FILE;
    for (const SchemaBreach& breach : breaches)
        logger.error("{0}: {1}", file, breach.text());
    const std::string more =
        breaches.size() > 1 ? fmt::format(" (and {} more in the log)", breaches.size() - 1) : "";
    fail(file + ": " + breaches.front().text() + more);
}

}  // namespace

Startup::Startup() {
    Main::getInst().loadingMovie().start();
}

// Only the parameters lead on to a further step here; no step of this class is told when the
// particles are ready.
void Startup::loadData() {
    _steps += Params::init(step(&Startup::onParamsLoaded), true);
    ParticleLoader::init();
}

void Startup::loadTheme() {
    _menuAtlasLoader.load("assets/menu.png", "assets/menu.xml", step(&Startup::onMenuAtlasLoaded));
}

// Wraps a member function so that its exceptions end in `fail` instead of escaping into the loader
// that calls back.
std::function<void()> Startup::step(void (Startup::*body)()) {
    return [this, body] {
        // Once the program is ending, say because the other chain failed, a load that completes
        // late must not carry on or open the menu.
        if (Runtime::get().exitStatus())
            return;
        try {
            (this->*body)();
        } catch (const DataError& error) {
            // The steps read no other data: the profile and the texts are taken as they come.
            fail(
                Params::describe(error).value_or(std::string(Params::ALL_PARAMS_FILE) + ": " + error.what()));
        } catch (const std::exception& error) {
            fail(error.what());
        }
    };
}

// The order matters: a failed load leaves nothing to check, and the schema check comes before any
// step reads the values, so that bad data is reported in full rather than at the first value that
// throws.
void Startup::onParamsLoaded() {
    if (!Params::failure().empty())
        return fail(Params::failure());
    if (auto breaches = DataContract::checkParams(*Params::getRootParams().json(), Runtime::get().package());
        !breaches.empty())
        return failOnBreaches(breaches);
    // The profile is loaded before the texts are requested, and both before `initCatalogues`,
    // which needs them.
    PlayerData::init();
    PlayerData::get().load();
    Main::getInst().reportFirstLoadingEvent("firstLoad_Loading_1");
    _steps += Local::init(step(&Startup::onLocalizationLoaded));
}

void Startup::onLocalizationLoaded() {
    Main::getInst().reportFirstLoadingEvent("firstLoad_Loading_2");
    Settings::init();
    Settings::get().load();
    // `require` relies on `installStandIns` having put an `OfferWall` in place.
    Singletons::require<OfferWall>().requestConnect(build::OFFER_WALL_ID, build::OFFER_WALL_KEY);
    _steps += BrakkoSounds::init(step(&Startup::onSoundLoaded));
}

// The last link of the data chain. The flag is set only after the catalogues and services are up,
// so an exception in any of them keeps the menu shut.
void Startup::onSoundLoaded() {
    Main::getInst().reportFirstLoadingEvent("firstLoad_Loading_3");
    initCatalogues();
    Kelvra::init();
    Applifier::init();
    _dataLoaded = true;
    initMenu();
}

// The loader calls back on failure as well, so its result is checked before the atlas is used.
void Startup::onMenuAtlasLoaded() {
    if (!_menuAtlasLoader.isLoader())
        return fail(_menuAtlasLoader.failure());
    Main::getInst().setGameTheme(std::make_shared<GameTheme>(_menuAtlasLoader.atlas()));
    _atlasLoaded = true;
    initMenu();
}

// Called at the end of both chains. If the atlas comes first, `_dataLoaded` is still false and the
// call returns; the call from `onSoundLoaded` then finds both flags set and goes on.
void Startup::initMenu() {
    if (!_dataLoaded || !_atlasLoaded)
        return;
    Main& main = Main::getInst();
    main.reportFirstLoadingEvent("firstLoad_Loading_4");
    main.hideLoading();
    MainMenu::initData();
    main.setState(std::make_shared<MenuState>());
}

}  // namespace app
