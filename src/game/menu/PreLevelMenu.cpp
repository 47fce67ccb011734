#include "game/menu/PreLevelMenu.h"

#include "game/core/Campaign.h"
#include "game/core/Main.h"
#include "game/core/PlayerData.h"
#include "game/core/TaskManager.h"
#include "game/menu/MenuHeader.h"
#include "game/menu/MenuState.h"
#include "game/menu/map/MainMenu.h"
#include "game/menu/tasks/TaskBoard.h"
#include "game/menu/tasks/TaskList.h"
#include "game/run/LoadingState.h"

using namespace engine;

namespace game {
namespace {

struct ChosenLevel {
    std::string path;
    bool retry = false;
    Subscription waitingForIcons;  ///< ended by the next `show`, which takes its place
};

ChosenLevel& chosen() {
    return Singletons::get<ChosenLevel>();
}

void start() {
    // Made first: a run that cannot even begin to load is not counted.
    auto loading = std::make_shared<LoadingState>(chosen().path, false);
    PreLevelMenu::reportLevelStart(chosen().retry);
    PlayerData::get().addLevelRun(chosen().path);
    Main::getInst().setState(std::move(loading));
}

}  // namespace

void PreLevelMenu::loadAndShow(const std::string& path) {
    chosen().path = path;
    // The wish is that of the screen shown now: once it has gone, the player has chosen another way. That
    // screen takes no more taps while the icons load, or they could lead on to a screen whose header counts
    // only the chosen level's stars, or out of the menus.
    const ui::ControlPtr shown = MenuState::current().activeScreen();
    if (auto* screen = dynamic_cast<MenuScreen*>(shown.get()))
        screen->handOver();
    const std::weak_ptr<ui::Control> asker = shown;
    chosen().waitingForIcons = Campaign::get().loadActiveIcons([path, asker] {
        if (const auto screen = asker.lock(); screen && screen->onStage())
            show(path, false);
        else
            TaskManager::get().releaseTasks();  // nor does the level stay chosen for the screens that follow
    });
}

void PreLevelMenu::show(const std::string& path, bool retry) {
    chosen() = {path, retry};
    MenuHeader::setTitleIcon("screen_name_prelevel");
    TaskList::init();
    MenuState::current("Pre level menu work only in MenuState").showScreen(MenuState::PRE_LEVEL);
}

void PreLevelMenu::reportLevelStart(bool retry) {
    const std::string& path = chosen().path;
    const int runs = PlayerData::get().getLevelRun(path);
    if (runs == 0)
        return Main::logEvent("Start campaign " + path);
    const int stars = PlayerData::get().isLevelCompleted(path) ? TaskList::getCompletedTaskCount() : -1;
    Main::logEvent("Restart campaign " + path,
                   {{"Count", runs}, {"Stars", stars}, {"Retry", retry ? "yes" : "no"}});
}

void PreLevelMenu::onBack() {
    if (takesInput())
        MainMenu::show();
}

void PreLevelMenu::initialize() {
    holder().place<TaskBoard>({.centerX = 0, .centerY = 0}, "portrait_ready");
    addButton(Slot::Left, "back", &MainMenu::show);
    addButton(Slot::Right, "start", &start);
}

}  // namespace game
