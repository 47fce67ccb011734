/*
 * Stops the engine and shows one of two screens: the navigator's pause screen for a campaign
 * level, or a popup of its own for a free run. The engine's `playing` flag is the shared state:
 * `open` clears it, and `onBack` reads it to choose between opening and passing the key on.
 * `close` does not set it again.
 */
#include "game/run/RunPause.h"

#include "engine/display/Stage.h"
#include "engine/framework/GameEngine.h"
#include "engine/runtime/Logger.h"
#include "engine/runtime/Runtime.h"
#include "game/menu/IBack.h"
#include "game/menu/pause/InGameMenu.h"
#include "game/menu/pause/PauseFreeRun.h"
#include "game/run/GameState.h"
#include "game/run/RunEnding.h"
#include "game/run/hud/RunHud.h"

namespace game {

using namespace engine;

namespace {
constexpr Logger logger{"GameState"};
constexpr const char* PAUSE_SCREEN = "pause";
}  // namespace

RunPause::RunPause(GameState& state) : _state(state), _navigator(state.Sprite::add<ui::ScreenNavigator>()) {
    _navigator->setSize({Stage::get().stageWidth(), Stage::get().stageHeight()});
    _navigator->addScreen<InGameMenu>(PAUSE_SCREEN);
}

RunPause::~RunPause() {
    close();
}

void RunPause::open() {
    GameEngine& engine = GameEngine::get();
    // A second press while paused ends here, as does one after the exit or during a rescue offer.
    if (!engine.playing || _state.isFinishing() || _state.ending().isUnderWay())
        return;
    logger.info("pause pressed");
    engine.playing = false;
    if (_state.isFreeRun()) {
        _state.hud().updateProgress(0);  // the score bar is a frame behind what the overlay shows
        openOverlay();
    } else {
        // The menu's data is prepared before the navigator shows the screen.
        InGameMenu::initData();
        _navigator->showScreen(PAUSE_SCREEN);
        _state.hideHud();
    }
}

void RunPause::openOverlay() {
    try {
        _freeRunPausePopup = std::make_shared<PauseFreeRun>();
        _freeRunPausePopup->show(true);
    } catch (const std::exception& error) {
        // Without it there is no way to give up, nor to go on.
        Runtime::get().fail(std::string("The pause cannot be shown: ") + error.what());
    }
}

void RunPause::close() {
    _navigator->clearScreen();
    if (_freeRunPausePopup) {
        _freeRunPausePopup->show(false);
        // The member is emptied at once, so a second `close`, such as the destructor's, finds
        // nothing to do, while the popup itself is let go later.
        Runtime::get().releaseLater(std::exchange(_freeRunPausePopup, nullptr));
    }
}

void RunPause::onBack() {
    // While paused, the overlay comes before the navigator's screen; a screen that is no `IBack`
    // ignores the key.
    if (GameEngine::get().playing)
        open();
    else if (_freeRunPausePopup)
        _freeRunPausePopup->onBack();
    else if (auto* screen = dynamic_cast<IBack*>(_navigator->activeScreen().get()))
        screen->onBack();
}

}  // namespace game
