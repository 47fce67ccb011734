/*
 * Keeps a free run's score and the best one before it in a shared record, and shows them side by
 * side. initData fills the record and initialize reads it. Both ways out clear it, toMap at once
 * and retry only when a life is left, while the shop button leaves it in place. returnFromShop
 * then calls initData with its defaults, so the rebuilt screen shows the same result.
 */
#include "game/menu/results/FreeRunResultMenu.h"

#include "game/core/Main.h"
#include "game/core/PlayerData.h"
#include "game/menu/MenuHeader.h"
#include "game/menu/MenuState.h"
#include "game/menu/map/MainMenu.h"
#include "game/menu/results/FreerunResultPanel.h"
#include "game/menu/shop/ShopMenu.h"
#include "game/menu/surprise_box/SurpriseBox.h"
#include "game/run/LoadingState.h"

using namespace engine;

namespace game {
namespace {

/// Outlives the screen, which is built anew after a visit to the shop.
struct LastRun {
    int score = 0;
    int bestBefore = 0;
    bool chestDue = false;
};

LastRun& lastRun() {
    return Singletons::get<LastRun>();
}

void returnFromShop() {
    FreeRunResultMenu::initData();
    MenuState::current().showScreen(MenuState::RUN_RESULT);
}

}  // namespace

void FreeRunResultMenu::initData(int score, bool chestTaken) {
    // The best score is read here, before initialize raises the saved one. With a best of 500 and
    // a score of 700 the panel still gets 700 and 500, even after a visit to the shop.
    if (score >= 0)
        lastRun() = {.score = score, .bestBefore = PlayerData::get().scores()};
    // Written on each call, so the default false of returnFromShop keeps a rebuilt screen from
    // opening the box a second time.
    lastRun().chestDue = chestTaken;
    MenuHeader::setTitleIcon("screen_name_your_score");
}

void FreeRunResultMenu::initialize() {
    const LastRun& run = lastRun();
    if (run.score > PlayerData::get().scores())
        PlayerData::get().setScores(run.score);

    _panel = SwfLoader::placeIn<FreerunResultPanel>(holder(), {.centerX = 0, .centerY = 0}, run.score,
                                                    run.bestBefore);
    addButton(Slot::Center, "shop", [] { ShopMenu::show(&returnFromShop); });
    if (run.chestDue) {
        SurpriseBox::show({});
        yieldToPopUp();
    }
}

void FreeRunResultMenu::toMap() {
    lastRun() = {};
    MainMenu::show();
}

void FreeRunResultMenu::retry() {
    if (PlayerData::get().lives() > 0) {
        lastRun() = {};
        Main::getInst().setState(std::make_shared<LoadingState>("", true));
    } else {
        openLivesPopUp();
    }
}

void FreeRunResultMenu::hideForPopUp() {
    _panel->hide();
}

void FreeRunResultMenu::refreshAfterPopUp() {
    header().updateHeader();
    _panel->show();
}

}  // namespace game
