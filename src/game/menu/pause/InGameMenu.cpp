/*
 * Builds the pause screen from a task board, two buttons and a sound toggle. initData() has to
 * prepare the title and the task list beforehand; the buttons then end in resumeRun() or
 * giveUpRun().
 */
#include "game/menu/pause/InGameMenu.h"

#include "engine/runtime/Logger.h"
#include "engine/ui/ToggleButton.h"
#include "game/core/Settings.h"
#include "game/menu/MenuHeader.h"
#include "game/menu/SoundSwitch.h"
#include "game/menu/pause/PauseActions.h"
#include "game/menu/tasks/TaskBoard.h"
#include "game/menu/tasks/TaskList.h"
#include "game/run/GameState.h"

using namespace engine;

namespace game {
namespace {

constexpr Logger logger{"InGameMenu"};

}  // namespace

void InGameMenu::initData() {
    MenuHeader::setTitleIcon("screen_name_ingame");
    GameState::current().unconditionalRemoveTutorial();
    TaskList::init();
}

void InGameMenu::onContinuePressed() {
    logger.info("continue pressed");
    resumeRun();
}

void InGameMenu::onExitPressed() {
    logger.info("exit pressed");
    giveUpRun("campaign ");
}

void InGameMenu::onBack() {
    // Once "give up" has handed over, the back key must not resume the run that is being lost.
    if (takesInput())
        onContinuePressed();
}

void InGameMenu::initialize() {
    holder().place<TaskBoard>({.centerX = 0, .centerY = 0}, "portrait_pause");
    addButton(Slot::Left, "give_up", [this] {
        // Handed over first, so that the screen takes no further input while the run ends.
        handOver();
        onExitPressed();
    });
    addButton(Slot::Right, "resume", &onContinuePressed);

    const auto sound =
        bar().place<ui::ToggleButton>({.style = GameTheme::SOUND_BUTTON, .centerX = 0, .centerY = 2});
    // Starts from the stored setting, so that the first press switches away from what is in force.
    sound->setSelected(Settings::get().sound());
    sound->onTriggered(&toggleSound);
}

}  // namespace game
