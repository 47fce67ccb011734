/*
 * Puts a card with the hero's picture and the level caption beside a TaskList. The list reads the
 * rows that TaskList::init stored, so init has to run for the level before a board is shown.
 */
#include "game/menu/tasks/TaskBoard.h"

#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/core/Campaign.h"
#include "game/core/TaskManager.h"
#include "game/core/localization/Local.h"
#include "game/menu/GameTheme.h"
#include "game/menu/tasks/TaskList.h"

using namespace engine;
using namespace engine::ui;

namespace game {
namespace {

/// A level from outside the campaign has no number.
std::string levelCaption() {
    std::string caption = Local::get("level");
    // The index counts from zero, so index 4 reads as 5. Without active tasks the caption is the
    // bare word.
    if (TaskManager::get().getActiveTasks())
        caption += ' ' + std::to_string(Campaign::get().getCurLevelIdx() + 1);
    return caption;
}

}  // namespace

TaskBoard::TaskBoard(std::string_view portrait, bool winScreen) {
    setRowLayout({.gap = 10});
    const auto card = place<Container>({});
    card->place<Picture>({}, GameTheme::heroTexture(portrait));
    card->place<Label>({.width = 180, .height = 48, .bottom = 7, .centerX = 0}, levelCaption(),
                       HAlign::Center, VAlign::Center)
        ->setFormat({.font = "Title", .size = 30});
    _list = place<TaskList>({}, winScreen);
}

}  // namespace game
