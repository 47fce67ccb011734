/*
 * Shows the tasks of a won level and sends both ways out through openChest first. When that
 * returns true the box has taken over, and it later calls the same method again. The shared flag
 * is already cleared by then, so the second call goes on to the map or the level.
 */
#include "game/menu/results/WinScreenMenu.h"

#include "game/core/Campaign.h"
#include "game/core/Main.h"
#include "game/core/PlayerData.h"
#include "game/menu/MenuHeader.h"
#include "game/menu/PreLevelMenu.h"
#include "game/menu/map/MainMenu.h"
#include "game/menu/surprise_box/SurpriseBox.h"
#include "game/menu/tasks/TaskBoard.h"
#include "game/menu/tasks/TaskList.h"
#include "game/run/LoadingState.h"

using namespace engine;

namespace game {
namespace {

struct WinReward {
    bool chestDue = false;
};

}  // namespace

void WinScreenMenu::initData(bool showChest) {
    Singletons::get<WinReward>().chestDue = showChest;
    MenuHeader::setTitleIcon("screen_name_win_screen");
    TaskList::init();
}

void WinScreenMenu::initialize() {
    _board = holder().place<TaskBoard>({.centerX = 0, .centerY = 0}, "portrait_win", true);
}

void WinScreenMenu::toMap() {
    if (!openChest(&WinScreenMenu::toMap))
        afterInterstitial(&MainMenu::show);
}

void WinScreenMenu::retry() {
    if (openChest(&WinScreenMenu::retry))
        return;
    const std::optional<std::string> path =
        Campaign::get().getLevelPathById(Campaign::get().getCurLevelIdx());
    if (!path)
        return MainMenu::show();
    PlayerData::get().addLevelRun(*path);
    // Unlike the retry after a loss, this loads the level directly, and no life count is checked.
    Main::getInst().setState(std::make_shared<LoadingState>(*path, false));
    PreLevelMenu::reportLevelStart(true);
}

bool WinScreenMenu::openChest(void (WinScreenMenu::*then)()) {
    // Cleared before the box is tried, so that the repeated call of toMap or retry returns false
    // here instead of opening another box.
    if (!std::exchange(Singletons::get<WinReward>().chestDue, false))
        return false;
    // A box that cannot be built leaves the way to go on as if none were due.
    if (!SurpriseBox::show([link = std::weak_ptr(sharedAs<WinScreenMenu>()), then] {
            // The box holds only a weak link, so a screen that is gone by then is neither kept
            // alive nor called.
            if (const auto screen = link.lock())
                (*screen.*then)();
        }))
        return false;
    // The stars stay hidden while the box is open, and come back when it closes by whatever way.
    _board->list().showStars(false);
    whenPopUpCloses([this] {
        header().updateHeader();
        _board->list().showStars(true);
    });
    return true;
}

}  // namespace game
