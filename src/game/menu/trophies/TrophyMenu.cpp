/*
 * Opens the trophy screen and fills its list once the task atlas has loaded. The garage action
 * travels through a shared TrophyVisit, since showScreen takes only the screen's name, so it must
 * be stored before that call for initialize to find it. addList turns each trophy of the
 * parameters into an icon and a caption, and the list's rows read these by index.
 */
#include "game/menu/trophies/TrophyMenu.h"

#include "engine/runtime/Singletons.h"
#include "engine/ui/List.h"
#include "game/core/PlayerData.h"
#include "game/core/localization/Local.h"
#include "game/menu/MenuHeader.h"
#include "game/menu/MenuState.h"
#include "game/menu/components/GlowText.h"
#include "game/menu/map/MainMenu.h"
#include "game/shared/Params.h"

using namespace engine;

namespace game {

namespace {

struct TrophyVisit {
    std::function<void()> toGarage;
};

}  // namespace

void TrophyMenu::show(Action toGarage) {
    Singletons::get<TrophyVisit>().toGarage = std::move(toGarage);
    MenuHeader::setTitleIcon("screen_name_collection_menu");
    MenuState::current().showScreen(MenuState::TROPHIES);
}

void TrophyMenu::initialize() {
    addButton(Slot::Left, "to_map", &MainMenu::show);
    addButton(Slot::Right, "garage", Singletons::get<TrophyVisit>().toGarage);
    // The list is built in the callback because its icons are taken from this atlas.
    _atlasLoader.load("assets/task.png", "assets/task.xml", [this] { addList(); });
}

void TrophyMenu::addList() {
    for (const Record trophy : Params::get()["trophy"]["list"].items()) {
        // The profile holds found trophies by name, and that name is also the key of the caption's
        // text. Renaming one in the parameters would make it count as not found.
        const bool found = PlayerData::get().profile().trophy.contains(trophy.text("name"));
        _trophyList.push_back(
            {_atlasLoader.getTexture(found ? trophy.text("icon", "") : "icons_trophy_empty"),
             GlowText::createGlowText(Local::get(found ? trophy.text("name") : "unknown_trophy"), 38)});
    }
    const auto list = holder().place<ui::List>(
        {.style = GameTheme::PANEL_NO_BACKGROUND, .left = 50, .right = 30, .top = 4, .bottom = 0});
    // The row callback reads _trophyList through this, so the vector must be filled before the row
    // count is set, and keep its order while the list is shown.
    list->setRows<TrophyItemRender>([] { return std::make_shared<TrophyItemRender>(); },
                                    [this](TrophyItemRender& row, int index) {
                                        row.show(_trophyList[index], index,
                                                 static_cast<int>(_trophyList.size()));
                                    });
    list->setRowHeight(TrophyItemRender::HEIGHT);
    list->setRowCount(_trophyList.size());
}

}  // namespace game
