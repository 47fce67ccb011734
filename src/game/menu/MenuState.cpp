/*
 * Runs one navigator for as long as the state is on the stage: attaching registers the screens and
 * opens the start screen, detaching takes them all down. Each finished transition lands in
 * `onScreenChanged`, which serves the callback that waits, if there is one. Both forms of
 * `showScreen` replace that callback, so only the latest request can be waiting.
 */
#include "game/menu/MenuState.h"

#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "game/core/Main.h"
#include "game/core/sounds/BrakkoSounds.h"
#include "game/menu/IBack.h"
#include "game/menu/PreLevelMenu.h"
#include "game/menu/components/CacheGlowText.h"
#include "game/menu/garage/SelectHeroMenu.h"
#include "game/menu/map/MainMenu.h"
#include "game/menu/results/FreeRunResultMenu.h"
#include "game/menu/results/LooseScreenMenu.h"
#include "game/menu/results/WinScreenMenu.h"
#include "game/menu/shop/ShopMenu.h"
#include "game/menu/trophies/TrophyMenu.h"
#include "game/menu/unlock/UnlockLevelMenu.h"
#include "game/shared/Assert.h"

using namespace engine;

namespace game {
namespace {

constexpr double MENU_FRAME_RATE = 30;

/// What outlives every menu state.
struct MenuHistory {
    bool firstShown = false;
};

}  // namespace

MenuState& MenuState::current(std::string_view message) {
    auto* state = dynamic_cast<MenuState*>(Main::getInst().state());
    assertThat(state != nullptr, message);
    return *state;
}

MenuState::MenuState(std::string startScreenId) : _startScreenId(std::move(startScreenId)) {}

void MenuState::showScreen(const std::string& id) {
    // Destroying the signal drops its callback, so a change asked for without one cannot set off
    // that of an earlier caller.
    _completeCallback.reset();
    _navigator->showScreen(id);
}

Subscription MenuState::showScreen(const std::string& id, Callback done) {
    // Kept before the screen is built, so that one that asks for another as it is built takes its place.
    _completeCallback = std::make_unique<Signal<>>();
    Subscription waiting = _completeCallback->connect(std::move(done));
    _navigator->showScreen(id);
    return waiting;
}

void MenuState::onBack(KeyEvent& event) {
    // An open pop-up takes the key before the screen does. Otherwise the key is withheld from the
    // system on every screen but the map, even when the active one is no `IBack` and nothing
    // happens.
    if (backOutOfPopUp()) {
        event.preventDefault();
    } else if (_navigator->activeScreenId() != MAIN) {
        event.preventDefault();
        if (const auto screen = std::dynamic_pointer_cast<IBack>(_navigator->activeScreen()))
            screen->onBack();
    }
}

void MenuState::onAddedToStage() {
    Runtime::get().setFrameRate(MENU_FRAME_RATE);
    _subscriptions += Stage::get().resized.connect([this] { _navigator->setSize(Stage::get().stageSize()); });
    BrakkoSounds::get().windowsAppear();
    BrakkoSounds::get().backgroundMenu();

    _navigator = std::make_shared<ui::ScreenNavigator>();
    addChild(_navigator);
    _navigator->setSize(Stage::get().stageSize());
    addScreens();
    _subscriptions += _navigator->transitionCompleted.connect([this] { onScreenChanged(); });
    _navigator->showScreen(_startScreenId);
}

void MenuState::onRemovedFromStage() {
    BrakkoSounds::get().backgroundMenu(false);
    BrakkoSounds::get().windowsDisappear();
    CacheGlowText::getInstance().clearCache();
    // Ended before the screens go, so that neither a resize nor a completed transition calls back
    // into the state during teardown.
    _subscriptions.clear();
    _navigator->removeAllScreens();
}

void MenuState::addScreens() {
    _navigator->addScreen<MainMenu>(MAIN);
    _navigator->addScreen<ShopMenu>(SHOP);
    _navigator->addScreen<SelectHeroMenu>(GARAGE);
    _navigator->addScreen<TrophyMenu>(TROPHIES);
    _navigator->addScreen<PreLevelMenu>(PRE_LEVEL);
    _navigator->addScreen<WinScreenMenu>(WIN);
    _navigator->addScreen<LooseScreenMenu>(LOSS);
    _navigator->addScreen<UnlockLevelMenu>(UNLOCK);
    _navigator->addScreen<FreeRunResultMenu>(RUN_RESULT);
}

void MenuState::onScreenChanged() {
    // `exchange` sets the flag and yields its old value: false at the first completed change,
    // which is reported, and true from then on, also in later menu states.
    if (!std::exchange(Singletons::get<MenuHistory>().firstShown, true))
        Main::getInst().reportFirstLoadingEvent("firstLoad_Loading_5");
    // A level that starts at once has already put the movie up for itself.
    if (!Main::getInst().isChangingState())
        Main::getInst().hideLoading();
    // Moved out before it is emitted: the callback may call `showScreen`, which replaces or resets
    // `_completeCallback` and would otherwise destroy the signal while it runs.
    if (const std::unique_ptr<Signal<>> waiting = std::move(_completeCallback))
        waiting->emit();
}

}  // namespace game
