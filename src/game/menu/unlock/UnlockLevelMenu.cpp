/*
 * Finds the gate before a campaign level or the free run and offers to open it, with stars or with
 * a video. show stores the gate in a shared slot before it switches screens, because initialize
 * reads it from there. Both ways end in the action that unlocking makes: an act is recorded and
 * the map shown, while the free run is unlocked and started if the player has a life left.
 */
#include "game/menu/unlock/UnlockLevelMenu.h"

#include "game/core/Campaign.h"
#include "game/core/Main.h"
#include "game/core/PlayerData.h"
#include "game/menu/MenuState.h"
#include "game/menu/map/MainMenu.h"
#include "game/menu/regeneration/RegenerationMenu.h"
#include "game/menu/unlock/UnlockLevelInfo.h"
#include "game/run/FreeRunParams.h"
#include "game/run/LoadingState.h"
#include "game/shared/Assert.h"

using namespace engine;

namespace game {

namespace {

struct Gate {
    std::string level;  ///< empty for the free run
    int starsRequired = 0;
};

Gate gateBefore(const std::string& levelPath) {
    if (levelPath == MainMenu::FREERUN)
        return {"", FreeRunParams::get().getUnlockValue()};
    const CampaignLevel* blocker = Campaign::get().getLevelBlocker(levelPath);
    assertThat(blocker != nullptr, "No gate stands before " + levelPath);
    // A blocker that names no number asks for 0 stars, so the stars button is offered to everyone.
    return {blocker->level, blocker->starsrequired.value_or(0)};
}

void unlockAct(const std::string& gateLevel, const char* way) {
    PlayerData& player = PlayerData::get();
    // emplace leaves an existing entry alone, so an act that is already unlocked is neither saved
    // nor logged again. The map is shown either way.
    if (player.unlockedLevels().emplace(gateLevel, Campaign::JUST_UNLOCK).second) {
        player.save();
        Main::logEvent("Unlock_Campaign_" + gateLevel, {{"Way", way}});
    }
    MainMenu::show();
}

void unlockFreeRun(const char* way) {
    // Keeps the unlock event to the first time, while the caller goes on to start the run in both
    // cases.
    if (PlayerData::get().unlockFreerun())
        return;
    Main::logEvent("Unlock_FreeRun", {{"Way", way}});
    PlayerData::get().setUnlockFreerun(true);
}

void startFreeRun() {
    Main::logEvent("Start free run");
    Main::getInst().setState(std::make_shared<LoadingState>("", true));
}

}  // namespace

void UnlockLevelMenu::show(const std::string& levelPath) {
    Singletons::get<Gate>() = gateBefore(levelPath);
    MenuState::current().showScreen(MenuState::UNLOCK);
}

void UnlockLevelMenu::onBack() {
    if (takesInput())
        MainMenu::show();
}

void UnlockLevelMenu::initialize() {
    const Gate& gate = Singletons::get<Gate>();
    const int stars = Campaign::get().calcStars();
    addInfo<UnlockLevelInfo>(stars, gate.starsRequired);
    if (stars >= gate.starsRequired) {
        addButton(Slot::Center, "unlock", unlocking(gate.level, "Stars"));
    } else {
        addButton(Slot::Left, "to_map", unlessLocked(&MainMenu::show));
        addFreeButton(&ApplifierManager::showUnlockLevel, unlocking(gate.level, "Applifier"));
    }
}

MenuScreen::Action UnlockLevelMenu::unlocking(const std::string& gateLevel, const char* way) {
    // The action holds its own copy of the level, so a later show that overwrites the shared gate
    // does not change what it unlocks.
    return [this, gateLevel, way] {
        if (!gateLevel.empty())
            return unlockAct(gateLevel, way);
        unlockFreeRun(way);
        // The unlock above stays in force without lives; only the start is put off.
        if (PlayerData::get().lives() > 0)
            startFreeRun();
        else
            offerLives();
    };
}

void UnlockLevelMenu::offerLives() {
    retireInfo();
    // Without the pop-up, the map is where it would have led.
    if (!RegenerationMenu::show(&MainMenu::show))
        MainMenu::show();
}

}  // namespace game
