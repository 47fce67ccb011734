/*
 * Builds the bar of title and counters and fills it from the player's data. The title's picture
 * name sits in a singleton and the colour of the lives in the theme's timer format, so both
 * outlast a single header. The constructor places the labels before it calls `updateHeader`, which
 * writes to all three.
 */
#include "game/menu/MenuHeader.h"

#include <algorithm>

#include "engine/runtime/Singletons.h"
#include "engine/ui/Container.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/core/Campaign.h"
#include "game/core/Main.h"
#include "game/core/PlayerData.h"
#include "game/core/TaskManager.h"
#include "game/shared/Params.h"

using namespace engine;
using namespace engine::ui;

namespace game {
namespace {

/// Where the picture "header" has its three slots.
constexpr double FIRST_SLOT_X = 414;
// The slots start at 414, 596 and 778.
constexpr double SLOT_PITCH = 182;
constexpr double SLOT_CENTER_Y = -2;

// A type of its own, because `Singletons` looks its objects up by type.
struct HeaderTitle {
    std::string pictureName;
};

int countStars() {
    // No manager, no active tasks and an empty set of tasks all lead to the campaign's total.
    const TaskManager* manager = Singletons::find<TaskManager>();
    const TaskManager::Tasks* tasks = manager ? manager->getActiveTasks() : nullptr;
    if (!tasks || tasks->empty())
        return Campaign::get().calcStars();
    const NameSet& done = PlayerData::get().profile().tasks;
    // Counts the active tasks whose names the profile lists: with three active and two of them
    // listed, the result is 2.
    return static_cast<int>(std::count_if(tasks->begin(), tasks->end(),
                                          [&](const auto& task) { return done.contains(task.first); }));
}

}  // namespace

void MenuHeader::setTitleIcon(std::string pictureName) {
    Singletons::get<HeaderTitle>().pictureName = std::move(pictureName);
}

std::string MenuHeader::livesText() {
    return std::to_string(PlayerData::get().lives()) + '/' +
           std::to_string(Params::get()["hero"].integer("maxLives"));
}

MenuHeader::MenuHeader() {
    setSize({Main::STAGE_WIDTH, HEIGHT});
    place<Container>({.style = GameTheme::TITLE_PANEL});
    place<Picture>({}, GameTheme::texture(Singletons::get<HeaderTitle>().pictureName));
    // The lives take the timer style because `updateLives` colours them through the theme. The
    // other two counters keep their colour.
    _lives = addCounter(0, "icons_health", GameTheme::TIMER_LABEL);
    _nuts = addCounter(1, "icons_cogwheel", GameTheme::LABEL_SMALL_BOLD_FONT);
    _stars = addCounter(2, "icons_star_on", GameTheme::LABEL_SMALL_BOLD_FONT);
    updateHeader();
}

void MenuHeader::updateCogLabel(std::string_view text) {
    _nuts->setText(text);
}

void MenuHeader::updateCogStar(std::string_view text) {
    _stars->setText(text);
}

void MenuHeader::updateLives(std::string_view text, Color color) {
    _lives->setText(text);
    // Recolours each label that shares the timer format, not just this one. `updateHeader` sets
    // text only, so the colour stays until the next call here.
    Main::getInst().gameTheme().setTimerColor(color);
}

void MenuHeader::updateHeader() {
    _lives->setText(livesText());
    updateCogLabel(std::to_string(PlayerData::get().gears()));
    updateCogStar(std::to_string(countStars()));
}

std::shared_ptr<Label> MenuHeader::addCounter(int slot, std::string_view icon, const char* style) {
    // Slot 1 starts at 596, which puts its icon at 594 and its label from 648 to 748.
    const double x = FIRST_SLOT_X + slot * SLOT_PITCH;
    place<Picture>({.left = x - 2, .centerY = SLOT_CENTER_Y}, GameTheme::texture(icon));
    return place<Label>(
        {.style = style, .width = 100, .height = 36, .left = x + 52, .centerY = SLOT_CENTER_Y}, "",
        HAlign::Center, VAlign::Center);
}

}  // namespace game
