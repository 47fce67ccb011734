/*
 * Shows the lives left after a lost level and leads either to the map or back to the same level.
 * The way to the map first lets an ad pass and clears the tasks; a retry goes through the
 * pre-level menu and needs a life.
 */
#include "game/menu/results/LooseScreenMenu.h"

#include "game/core/Campaign.h"
#include "game/core/PlayerData.h"
#include "game/core/TaskManager.h"
#include "game/menu/MenuHeader.h"
#include "game/menu/PreLevelMenu.h"
#include "game/menu/map/MainMenu.h"
#include "game/menu/results/YouLoosePanel.h"
#include "game/menu/tasks/TaskList.h"

namespace game {

void LooseScreenMenu::initData() {
    MenuHeader::setTitleIcon("screen_name_loose_screen");
    TaskList::init();
}

void LooseScreenMenu::initialize() {
    _panel = SwfLoader::placeIn<YouLoosePanel>(holder(), {.centerX = 0, .centerY = 0});
}

void LooseScreenMenu::toMap() {
    afterInterstitial([] {
        TaskManager::get().clearTasks();
        MainMenu::show();
    });
}

void LooseScreenMenu::retry() {
    const std::optional<std::string> path =
        Campaign::get().getLevelPathById(Campaign::get().getCurLevelIdx());
    // Without a path for the current level there is nothing to retry, so the map opens whatever
    // the number of lives.
    if (!path) {
        MainMenu::show();
    } else if (PlayerData::get().lives() > 0) {
        Campaign::get().activateTask(*path);
        PreLevelMenu::show(*path, true);
    } else {
        openLivesPopUp();
    }
}

void LooseScreenMenu::hideForPopUp() {
    _panel->hide();
}

void LooseScreenMenu::refreshAfterPopUp() {
    header().updateHeader();
    // Lives may have changed under the pop-up, so the slots are set again, but the loss is not
    // played twice.
    _panel->initLives(true);
    _panel->show();
}

}  // namespace game
