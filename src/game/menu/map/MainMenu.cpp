/*
 * Runs the campaign map screen: it places the map movie and the button bar, keeps the header's
 * counters and the lives countdown fresh, and passes on to the screen a button leads to. The
 * static operations find the screen through a weak pointer kept in the session. The ways on to a
 * level, the free run, the shop, the garage and the unlock screen go through leave() first, which
 * stops the clock and drops the load events. An autostart level bypasses the map and goes straight
 * to the loading state.
 */
#include "game/menu/map/MainMenu.h"

#include <fmt/format.h>

#include "engine/runtime/Logger.h"
#include "engine/runtime/Runtime.h"
#include "game/ads/AndroidTrinkets.h"
#include "game/core/Campaign.h"
#include "game/core/Main.h"
#include "game/core/PlayerData.h"
#include "game/core/TaskManager.h"
#include "game/core/localization/Local.h"
#include "game/menu/MenuHeader.h"
#include "game/menu/MenuState.h"
#include "game/menu/PreLevelMenu.h"
#include "game/menu/SystemMenu.h"
#include "game/menu/components/GlowText.h"
#include "game/menu/developer/DevelopMenu.h"
#include "game/menu/garage/SelectHeroMenu.h"
#include "game/menu/map/MapPanel.h"
#include "game/menu/shop/ShopMenu.h"
#include "game/menu/unlock/UnlockLevelMenu.h"
#include "game/run/FreeRunParams.h"
#include "game/run/LoadingState.h"
#include "game/shared/Assert.h"
#include "game/shared/Params.h"

using namespace engine;

namespace game {
namespace {

constexpr Logger logger{"MainMenu"};

// Outlives a single map screen. The pointer is weak so that the session does not keep a removed
// screen alive, and the count runs on from one map to the next.
struct MapSession {
    std::weak_ptr<MainMenu> screen;
    int loadsSinceRatePrompt = 0;
};

MapSession& session() {
    return Singletons::get<MapSession>();
}

// Empty when the campaign has no level for the current id.
std::string currentLevelPath() {
    return Campaign::get().getLevelPathById(PlayerData::get().currentLevel()).value_or("");
}

bool currentLevelIsOpen() {
    return Campaign::get().allowLevel(currentLevelPath());
}

// A closed gate goes before missing lives: with the level locked and no life left the label is
// still "unlock", in step with playCurrentLevel(), which asks about the gate first.
const char* startTextKey() {
    if (!currentLevelIsOpen())
        return "unlock";
    return PlayerData::get().lives() == 0 ? "get lives" : "start";
}

// True while the gate is still closed but the stars suffice: a gate of 30 stars can be opened with
// 30, not with 29. Without a blocker the answer is false.
bool canOpenGate() {
    if (currentLevelIsOpen())
        return false;
    const Campaign& campaign = Campaign::get();
    const CampaignLevel* gate = campaign.getLevelBlocker(currentLevelPath());
    return gate && gate->starsrequired <= campaign.calcStars();
}

/// "4:07" while the player is out of lives.
std::optional<std::string> countdownToNextLife() {
    const double progress = PlayerData::get().progressRegenerationLives();
    if (PlayerData::get().lives() > 0 || progress < 0 || progress >= 1)
        return std::nullopt;
    // The speed is progress per second. With progress 0.5 and a speed of 0.002 the wait is 0.5 /
    // 0.002 = 250 seconds, shown as "4:10".
    const int seconds = toInt((1 - progress) / Params::get()["hero"].number("liveRestoreSpeedPerSec"));
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace

void MainMenu::initData() {
    MenuHeader::setTitleIcon("screen_name_map");
}

void MainMenu::show() {
    initData();
    MenuState::current().showScreen(MenuState::MAIN);
}

void MainMenu::reinitMap() {
    if (const auto map = current()) {
        map->refreshCounters();
        map->refreshButtons();
        map->_panel->reinitLevels();
    }
}

// The lives are checked before activateTask(), so that a player without any gets the pop-up and no
// task is activated. The map is left only after the activation has succeeded; a refusal keeps it
// on screen.
void MainMenu::startLevel(const std::string& path) {
    const auto map = current();
    if (!map)
        return;
    if (PlayerData::get().lives() == 0)
        return showRegeneration();
    if (!Campaign::get().activateTask(path))
        return;
    assertThat(Campaign::get().allowLevel(path), "startLevel: try run lock level");
    map->leave();
    PreLevelMenu::loadAndShow(path);
}

// Shared by the start button and by the marker and the lock in the map movie. The gate is judged
// at the moment of the tap, not when the zone or button was made.
void MainMenu::playCurrentLevel() {
    if (currentLevelIsOpen())
        startLevel(currentLevelPath());
    else
        showUnlock();
}

void MainMenu::showUnlock() {
    if (const auto map = current()) {
        map->leave();
        UnlockLevelMenu::show(currentLevelPath());
    }
}

void MainMenu::showRegeneration() {
    if (const auto map = current())
        map->openLivesPopUp();
}

void MainMenu::showFlash() {
    refreshButtons();
    refreshCounters();
    showPanel(true);
}

void MainMenu::showPanel(bool shown) {
    if (shown)
        _panel->show();
    else
        _panel->hide();
}

// Null both when the screen is gone and when it no longer takes input. The caller holds the
// returned pointer, which keeps the screen alive while it hands over to the next.
std::shared_ptr<MainMenu> MainMenu::current() {
    auto map = session().screen.lock();
    return map && map->takesInput() ? map : nullptr;
}

void MainMenu::initialize() {
    // Returns before the session learns of this screen, so that the static operations cannot reach
    // a map that has neither panel nor buttons.
    if (const std::optional<std::string> path = Main::getInst().getAutostartLevel()) {
        logger.info("Autostart level {0}", *path);
        Main::getInst().setState(std::make_shared<LoadingState>(*path, false));
        return;
    }
    session().screen = sharedAs<MainMenu>();
    // No level is chosen on the map, so that the headers of the screens it leads to count all the stars;
    // every way from here into a level chooses it again. The stars just won stay to be lit on the map.
    TaskManager::get().releaseTasks();
    addMap();
    addButtons();
    // Needs the buttons, because refreshLives() writes the start button's label. For the same
    // reason the clock is connected last.
    refreshCounters();
    _clock = Runtime::get().enterFrame.connect([this](double seconds) { advanceTime(seconds); });
}

void MainMenu::onRemovedFromStage() {
    // An active clock means that leave() has not run yet and the screen was taken away by other
    // means. After leave(), or after an autostart, there is nothing to hand over.
    if (_clock.active())
        leave();
}

void MainMenu::addMap() {
    // The holder is both the parent of the panel and the window that its movie is clipped to.
    _panel = SwfLoader::placeIn<MapPanel>(holder(), {.centerX = 0, .centerY = 0}, holder());
    _loadEvents += _panel->completed.connect([this] { onMapLoaded(); });
    _loadEvents += _panel->failed.connect([this](const std::string&) { _loadComplete = true; });
}

void MainMenu::addButtons() {
    // Wraps an action so that a press is ignored until the map has loaded or failed. The garage
    // button goes without it and answers at once.
    const auto afterLoad = [this](Action action) -> Action {
        return [this, action = std::move(action)] {
            if (_loadComplete)
                action();
        };
    };
    // The developer's button takes its room from the first two.
    const double width = Main::developer() ? 170 : 205;
    // Read once while the bar is built: the style and the glow keep this value, whereas
    // refreshButtons() asks again for the blinking.
    const bool freeRunOpen = PlayerData::get().unlockFreerun();

    _garageButton = addButton({.style = GameTheme::BUTTON_MIDDLE, .width = width, .left = 20}, "garage",
                              [this] { onGaragePressed(); });
    // The left edge leaves a gap of 12 after the garage button. With a width of 170 the garage
    // spans 20 to 190 and the shop 202 to 372, which leaves room for the developer's button at
    // 380.
    _shopButton = addButton({.style = GameTheme::BUTTON_MIDDLE, .width = width, .left = 32 + width}, "shop",
                            afterLoad([this] { onShop(); }));
    _freeRunButton =
        addButton({.style = freeRunOpen ? GameTheme::BUTTON_MIDDLE : GameTheme::RED_MIDDLE_BUTTON,
                   .width = 205,
                   .right = 301},
                  "free_run", afterLoad([this] { freerun(); }));
    _freeRunButton->setGlowColor(freeRunOpen ? GlowText::DEFAULT_GLOW : GameTheme::RED_TEXT_COLOR);
    _startButton = addButton({.style = GameTheme::FORWARD_BUTTON, .width = 269, .right = 20}, startTextKey(),
                             afterLoad(&playCurrentLevel));
    refreshButtons();

    if (Main::developer()) {
        bar()
            .place<ui::Button>({.width = 66, .height = 60, .left = 380, .centerY = 0}, "DEV")
            ->onTriggered([this] {
                if (takesInput())
                    DevelopMenu::show(sharedAs<MainMenu>());
            });
    }
}

void MainMenu::onMapLoaded() {
    _loadComplete = true;
    _loadEvents.clear();
    int& loads = session().loadsSinceRatePrompt;
    // Counts each completed load, also when the player has rated. With a parameter of 3 the prompt
    // comes at the third load and the count starts over; if the player has rated by then, the
    // count runs past 3 and no longer matches.
    if (++loads == Params::get().integer("countShowMapForRateUsMenu") && !PlayerData::get().rateAlready()) {
        loads = 0;
        askForRating();
    }
}

void MainMenu::askForRating() {
    const auto rate = [] {
        AndroidTrinkets().openRateUs();
        PlayerData::get().setRateAlready(true);
    };
    // Both ways out must bring the panel back: at once if no box opens, otherwise when the box
    // closes.
    showPanel(false);
    const auto box = SystemMenu::show(Local::get("rate_us"), Local::get("rate_us_text"), rate, [] {});
    // The prompt comes again at a later load; its failure has been reported.
    if (!box)
        return showPanel(true);
    box->setOkButtonLabel(Local::get("rate_us_label"));
    box->setCancelButtonLabel(Local::get("later_label"));
    whenPopUpCloses([this] { showPanel(true); });
}

// The gate is asked about before the lives, so a locked free run leads to the unlock screen even
// without a life.
void MainMenu::freerun() {
    if (!PlayerData::get().unlockFreerun()) {
        leave();
        UnlockLevelMenu::show(FREERUN);
    } else if (PlayerData::get().lives() > 0) {
        leave();
        Main::logEvent("Start free run");
        Main::getInst().setState(std::make_shared<LoadingState>("", true));
    } else {
        // No leave() here: showRegeneration() finds the screen through current(), which returns
        // null after the hand-over.
        showRegeneration();
    }
}

void MainMenu::onShop() {
    leave();
    ShopMenu::show(&MainMenu::show);
}

void MainMenu::onGaragePressed() {
    Params::setBlinkGarage(false);
    leave();
    SelectHeroMenu::show(&MainMenu::show);
}

/// The countdown's red would otherwise pass to the next screen's header.
void MainMenu::leave() {
    handOver();
    // Stopped before the header is rewritten, so that no later tick paints the countdown again.
    // With the load events dropped, a map that finishes late cannot open the rating prompt over
    // the next screen.
    _clock.cancel();
    _loadEvents.clear();
    header().updateLives(MenuHeader::livesText());
}

// The sum starts at 1, so the first tick refreshes at once. After that the rest is dropped: ticks
// of 0.3 seconds refresh on the fourth, at 1.2, and count from 0 again.
void MainMenu::advanceTime(double seconds) {
    _timeToUpdate += seconds;
    if (_timeToUpdate < 1)
        return;
    _timeToUpdate = 0;
    refreshLives();
}

void MainMenu::refreshCounters() {
    header().updateHeader();
    header().updateCogStar(std::to_string(Campaign::get().calcAllStars()));
    refreshLives();
}

void MainMenu::refreshLives() {
    if (const std::optional<std::string> countdown = countdownToNextLife())
        header().updateLives(*countdown, GameTheme::RED_TEXT_COLOR);
    else
        header().updateLives(MenuHeader::livesText());
    // Rewritten with each refresh, so that "get lives" gives way to "start" when a life comes back
    // while the map is open.
    _startButton->setLabel(Local::get(startTextKey()));
}

void MainMenu::refreshButtons() {
    _startButton->setBlink(canOpenGate());
    // Blinks while the free run is still locked but the stars reach its price: with a price of 40
    // it blinks from 40 stars on, until it is unlocked.
    _freeRunButton->setBlink(!PlayerData::get().unlockFreerun() &&
                             FreeRunParams::get().getUnlockValue() <= Campaign::get().calcStars());
    _shopButton->setBlink(ShopMenu::canUpdate());
    _garageButton->setBlink(Params::blinkGarage());
}

}  // namespace game
