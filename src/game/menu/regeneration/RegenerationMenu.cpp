/*
 * Runs the pop-up that waits for lives. A timer writes the lives and the countdown into the view
 * each second. When a life arrives, the view's `changed` stops that timer for the length of the
 * animation, and `completed` either starts the closing delay or brings the countdown back. Lives
 * from a video take the same path, and close() ends it all.
 */
#include "game/menu/regeneration/RegenerationMenu.h"

#include "engine/runtime/Runtime.h"
#include "engine/ui/PopUpManager.h"
#include "game/core/Main.h"
#include "game/core/PlayerData.h"
#include "game/menu/regeneration/regenerationInfoView.h"
#include "game/shared/Params.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace game {

namespace {

constexpr double REFRESH_MS = 1000;
constexpr double CLOSE_DELAY_MS = 2000;
/// What the countdown shows when lives do not come back at all.
constexpr double LONGEST_WAIT = 999 * 60;

unsigned secondsToNextLife() {
    const double progress = PlayerData::get().progressRegenerationLives();
    const double speed = Params::get()["hero"].number("liveRestoreSpeedPerSec");
    // Only the fraction of the progress counts: 1.5 at a speed of 0.002 leaves 0.5 / 0.002 = 250
    // seconds. A speed of zero divides to infinity, which the clamp turns into 59940 seconds, or
    // 999 minutes.
    return static_cast<unsigned>(
        std::clamp((1 - (progress - std::floor(progress))) / speed, 0.0, LONGEST_WAIT));
}

void grantLives() {
    const int lives = Params::get().integer("livesByAd");
    Main::logEvent("Lives buy", {{"Way", "applifier"}});
    PlayerData::get().addLives(lives);
}

}  // namespace

std::shared_ptr<RegenerationMenu> RegenerationMenu::show(Action closed) {
    return ui::PopUpManager::get().open<RegenerationMenu>(std::move(closed));
}

void RegenerationMenu::initialize() {
    _slots = addInfo<regenerationInfoView>();
    _slotEvents += _slots->changed.connect([this] { _updateProgressTimer.cancel(); });
    _slotEvents += _slots->completed.connect([this] {
        if (closeSoonIfFull())
            return;
        _slots->animShowTimer();
        startRefreshing();
    });
    // Started before the first refresh(), since that call may emit `changed`, which has to find
    // the timer in order to stop it. The direct refresh() spares the player a second without
    // numbers.
    startRefreshing();
    refresh();

    addButton(Slot::Left, "back", unlessLocked([this] { close(); }));
    addFreeButton(&ApplifierManager::showRegeneration, [this] {
        grantLives();
        closeSoonIfFull();
    });
}

void RegenerationMenu::startRefreshing() {
    _updateProgressTimer = Runtime::get().timers().every(REFRESH_MS, [this] { refresh(); });
}

void RegenerationMenu::refresh() {
    _slots->showLives(PlayerData::get().lives());
    _slots->setTimer(secondsToNextLife());
}

bool RegenerationMenu::closeSoonIfFull() {
    if (static_cast<int>(PlayerData::get().lives()) < Params::get()["hero"].integer("maxLives"))
        return false;
    // Several callers can find the lives full, so a delay that is already running is left alone.
    // The timer repeats: a tick refused during a request is followed by another after two seconds,
    // until close() cancels it.
    if (!_delayCloseTimer.active()) {
        handOver();
        bar().visible = false;
        // Not while a request runs: the movie of the screen below would come back over its box.
        _delayCloseTimer = Runtime::get().timers().every(CLOSE_DELAY_MS, unlessLocked([this] { close(); }));
    }
    return true;
}

void RegenerationMenu::close() {
    _updateProgressTimer.cancel();
    _delayCloseTimer.cancel();
    _slotEvents.clear();
    ui::PopUpManager::get().removePopUp(*this);
    // Emptied before the call, so that closing again finds no action to run.
    if (const Action closed = std::exchange(_prepare, nullptr))
        closed();
}

}  // namespace game
