#include "game/menu/developer/CheatMenu.h"

#include "engine/runtime/Logger.h"
#include "engine/runtime/Saturating.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/TextList.h"
#include "game/core/Campaign.h"
#include "game/core/PlayerData.h"
#include "game/core/TokenItems.h"
#include "game/menu/GameTheme.h"
#include "game/menu/map/MainMenu.h"
#include "game/menu/shop/ShopMenu.h"
#include "game/menu/surprise_box/SurpriseBox.h"
#include "game/run/Hero.h"
#include "game/run/hud/FreeRunBusterBar.h"
#include "game/shared/Params.h"

using namespace engine;
using namespace engine::ui;

namespace game {

namespace {

constexpr Logger logger{"CheatMenu"};

enum Then { STAY, CLOSE };

struct Cheat {
    std::string label;
    Then then;
    std::function<void()> func;
};

void restoreLives() {
    PlayerData::get().setLives(static_cast<unsigned>(Params::get()["hero"].integer("maxLives")));
}

void addNuts(unsigned count) {
    PlayerData::get().addGears(count);
}

void addStars(int count) {
    PlayerData::get().setStars(saturatingAdd(PlayerData::get().stars(), count));
    MainMenu::reinitMap();
}

void reachLevel(int index, int stars) {
    PlayerData::get().setCurrentLevel(index);
    PlayerData::get().setLastCurrentLevel(index - 1);
    addStars(stars);
}

void completeLevel() {
    const int next = PlayerData::get().currentLevel() + 1;
    if (Campaign::get().getLevelPathById(next))
        reachLevel(next, 0);
}

std::vector<Cheat> cheatList() {
    return {
        {"restoreLives", CLOSE, restoreLives},
        {"zeroLives", STAY, [] { PlayerData::get().setLives(0); }},
        {"oneLives", STAY, [] { PlayerData::get().setLives(1); }},
        {"resetPlayer", STAY, [] { PlayerData::get().resetPlayerData(); }},
        {Hero::omnipotent() ? "omnipotent : on" : "omnipotent : off", CLOSE,
         [] { Hero::setOmnipotent(!Hero::omnipotent()); }},
        {"add heatstart booster", CLOSE, [] { ShopMenu::freerunApply(FreeRunBusterBar::HEATSTART, 10); }},
        {"add multiscore booster", CLOSE, [] { ShopMenu::freerunApply(FreeRunBusterBar::MULTISCORE, 10); }},
        {"complete first 5 levels", CLOSE, [] { reachLevel(5, 0); }},
        {"complete first 10 levels", CLOSE, [] { reachLevel(10, 15); }},
        {"add 1000 nuts", STAY, [] { addNuts(1000); }},
        {"add 20 boots", STAY, [] { TokenItems::get().setCount(TokenItems::BOOT, 20); }},
        {"add 20 birds", STAY, [] { TokenItems::get().setCount(TokenItems::BIRD, 20); }},
        {"add 10k nuts", STAY, [] { addNuts(10'000); }},
        {"add 10 stars", CLOSE, [] { addStars(10); }},
        {"complete first 15 levels", CLOSE, [] { reachLevel(15, 10); }},
        {"complete first 20 levels", CLOSE, [] { reachLevel(19, 15); }},
        {"complete level", CLOSE, completeLevel},
        {"test surpriseBox", STAY, &SurpriseBox::surpriseBoxTest},
    };
}

}  // namespace

void CheatMenu::show() {
    PopUpManager::get().open<CheatMenu>();
}

void CheatMenu::initialize() {
    const auto panel =
        place<Container>({.style = GameTheme::PANEL_WITH_SYSTEM_BACKGROUND, .width = 500, .height = 520});
    panel->place<Label>({.style = GameTheme::LABLE_LARGE_FONT, .left = 36, .top = 26}, "Cheats");
    panel->place<Button>({.width = 150, .height = 52, .right = 34, .top = 26}, "close")->onTriggered([this] {
        close();
    });

    const std::vector<Cheat> cheats = cheatList();
    std::vector<std::string> labels;
    labels.reserve(cheats.size());
    for (const Cheat& cheat : cheats)
        labels.push_back(cheat.label);
    const auto list = panel->place<TextList>({.left = 30, .right = 30, .top = 112, .bottom = 24}, labels);
    _selections = list->selectionChanged.connect([this, cheats](int index) {
        const Cheat& cheat = cheats.at(index);
        logger.info("Cheat function {0} is called", cheat.label);
        cheat.func();
        if (cheat.then == CLOSE)
            close();
    });
}

void CheatMenu::close() {
    PopUpManager::get().removePopUp(*this);
}

}  // namespace game
