#include "game/menu/garage/SelectHeroMenu.h"

#include "game/core/HeroManager.h"
#include "game/core/Main.h"
#include "game/menu/MenuHeader.h"
#include "game/menu/MenuState.h"
#include "game/menu/garage/SelectHeroInfo.h"
#include "game/menu/map/MainMenu.h"
#include "game/menu/trophies/TrophyMenu.h"

using namespace engine;

namespace game {

namespace {

struct GarageVisit {
    std::function<void()> back;
};

}  // namespace

void SelectHeroMenu::show(Action back) {
    Singletons::get<GarageVisit>().back = std::move(back);
    MenuHeader::setTitleIcon("screen_name_garage_menu");
    MenuState::current().showScreen(MenuState::GARAGE);
}

void SelectHeroMenu::initialize() {
    _infoArea = SwfLoader::placeIn<SelectHeroInfo>(holder(), {.centerX = 0, .centerY = 0});
    // The developer menu stays open when it leads here.
    _infoArea->hide();
    whenPopUpCloses([this] { _infoArea->show(); });
    addButton(Slot::Left, "to_map", [this] { toMap(); });
    addButton(Slot::Right, "trophy", [this] { toTrophies(); });
}

void SelectHeroMenu::toMap() {
    if (const Action back = Singletons::get<GarageVisit>().back)
        back();
    reportHeroChange();
    MainMenu::show();
}

void SelectHeroMenu::toTrophies() {
    reportHeroChange();
    _infoArea->hide();
    TrophyMenu::show([] { show(Singletons::get<GarageVisit>().back); });
}

void SelectHeroMenu::reportHeroChange() const {
    if (_infoArea->isHeroChanged())
        Main::logEvent("HeroChanged", {{"hero", HeroManager::get().currentHero()}});
}

}  // namespace game
