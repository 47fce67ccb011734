#include "game/menu/developer/DevelopMenu.h"

#include "engine/runtime/Logger.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Label.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/TextList.h"
#include "game/ads/Applifier.h"
#include "game/ads/Kelvra.h"
#include "game/core/Campaign.h"
#include "game/core/Main.h"
#include "game/core/PlayerData.h"
#include "game/core/localization/Local.h"
#include "game/menu/GameTheme.h"
#include "game/menu/MenuState.h"
#include "game/menu/PreLevelMenu.h"
#include "game/menu/SystemMenu.h"
#include "game/menu/developer/CheatMenu.h"
#include "game/menu/garage/SelectHeroMenu.h"
#include "game/menu/map/MainMenu.h"
#include "game/run/LoadingState.h"

using namespace engine;
using namespace engine::ui;

namespace game {

namespace {

constexpr Logger logger{"DevelopMenu"};

#ifdef __OPTIMIZE__
constexpr const char* BUILD_KIND = "isDebugable: false";
#else
constexpr const char* BUILD_KIND = "isDebugable: true";
#endif

void showTestDialog() {
    SystemMenu::show(
        Local::get("TESTWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"), Local::get("bla-bla-bla, bla-bla-bla"),
        [] {}, [] {});
}

}  // namespace

void DevelopMenu::show(const std::shared_ptr<MainMenu>& map) {
    map->showPanel(false);
    PopUpManager::get().open<DevelopMenu>(map);
}

void DevelopMenu::initialize() {
    const auto panel =
        place<Container>({.style = GameTheme::PANEL_WITH_SYSTEM_BACKGROUND, .width = 680, .height = 520});
    panel->place<Label>({.style = GameTheme::LABLE_LARGE_FONT, .left = 36, .top = 26}, "Developer");
    panel->place<Label>({.right = 36, .top = 38}, BUILD_KIND);
    addLevelList(*panel);
    addButtons(*panel);
}

void DevelopMenu::onRemovedFromStage() {
    if (const auto map = _mainMenu.lock())
        map->showPanel(true);
}

void DevelopMenu::addLevelList(Control& panel) {
    std::vector<std::string> files;
    for (const Package::Entry& entry : Runtime::get().package().list("levels"))
        files.push_back(entry.name);
    const auto list = panel.place<TextList>({.width = 370, .left = 30, .top = 112, .bottom = 24}, files);
    _selections = list->selectionChanged.connect([this, files](int index) { startLevel(files.at(index)); });
}

void DevelopMenu::addButtons(Control& panel) {
    const std::pair<const char*, std::function<void()>> buttons[] = {
        {"cheats", &CheatMenu::show},
        {"test dialog", showTestDialog},
        {"test interstitial", [] { Kelvra::getInst().show(); }},
        {"test video", [] { Applifier::getInst().show(); }},
        {"open garage", [] { SelectHeroMenu::show({}); }},
        {"close", [this] { close(); }},
    };
    const auto column = panel.place<Container>({.right = 30, .top = 112});
    column->setColumnLayout({.gap = 12});
    for (const auto& [label, action] : buttons)
        column->place<Button>({.width = 230, .height = 54}, label)->onTriggered(action);
}

void DevelopMenu::startLevel(const std::string& fileName) {
    const unsigned lives = PlayerData::get().lives();
    logger.info("Current lives: {0}", lives);
    close();
    // Over the screen that the menu lies on: the map, or the garage that it opened.
    if (lives == 0) {
        if (auto* screen = dynamic_cast<MenuScreen*>(MenuState::current().activeScreen().get()))
            screen->openLivesPopUp();
        return;
    }

    logger.info("starting level {0}", fileName);
    const std::string path = "levels/" + fileName;
    if (Campaign::get().activateTask(path))
        PreLevelMenu::loadAndShow(path);
    else
        Main::getInst().setState(std::make_shared<LoadingState>(path, false));
}

void DevelopMenu::close() {
    PopUpManager::get().removePopUp(*this);
}

}  // namespace game
