/*
 * Shows the current level's tasks as rows that end in a star or a progress box. init fills a row
 * store shared by all lists, and each list reads it when it is initialized, so init must come
 * first, and tasks that the profile gains later count as complete only after another init. On the
 * win screen the stars just won are then lit in a chain, where the end of one animation starts the
 * next.
 */
#include "game/menu/tasks/TaskList.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/runtime/Singletons.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/core/Campaign.h"
#include "game/core/PlayerData.h"
#include "game/core/TaskManager.h"
#include "game/menu/GameTheme.h"
#include "game/menu/components/GlowText.h"
#include "game/menu/components/ListFrame.h"
#include "game/menu/tasks/CompleteTaskStar.h"

using namespace engine;
using namespace engine::ui;

namespace game {
namespace {

constexpr Size ROW_SIZE{650, 108};
constexpr double TEXT_SIZE = 32;
/// Between the icon and the star or the progress box, inside the row's frame: room for two lines of text.
constexpr Size TEXT_BOX{404, 96};
constexpr int TEXT_LINES = 2;
/// Of the star or the progress box, from the row's centre.
constexpr double RESULT_X = 254;

}  // namespace

// The text and the complete flag are copies made at init, while the task itself is shared and is
// asked for its state when the row is drawn.
struct TaskList::Row {
    std::string text;
    bool complete;
    std::shared_ptr<ITask> task;
};

std::vector<TaskList::Row>& TaskList::rows() {
    return Singletons::get<std::vector<Row>>();
}

void TaskList::init() {
    // Emptied before the check, so that a level without active tasks does not show the rows of the
    // level before it.
    rows().clear();
    const TaskManager::Tasks* tasks = TaskManager::get().getActiveTasks();
    if (!tasks)
        return;
    for (const auto& [id, task] : *tasks)
        rows().push_back({task->getText(), PlayerData::get().profile().tasks.contains(id), task});
    // Ids are compared as numbers: "10" comes after "9", where text order would put it first. An
    // id that does not begin with a number counts as 0, and equal ones keep their order.
    std::ranges::stable_sort(rows(), {}, [](const Row& row) { return std::atoi(row.task->getId().c_str()); });
}

int TaskList::getCompletedTaskCount() {
    return static_cast<int>(std::ranges::count_if(rows(), &Row::complete));
}

void TaskList::showStars(bool shown) {
    for (const auto& star : _stars) {
        if (shown)
            star->show();
        else
            star->hide();
    }
}

void TaskList::initialize() {
    setColumnLayout({.gap = -2});
    createList();
}

void TaskList::createList() {
    // A text too long for two lines makes all three smaller, so that they keep one size.
    std::vector<TexturePtr> texts;
    double scale = 1;
    for (const Row& row : rows()) {
        texts.push_back(GlowText::createWrappedGlowText(row.text, TEXT_SIZE, TEXT_BOX.width, TEXT_LINES));
        const Size size = texts.back()->size;
        // The scale starts at 1 and can only shrink. A text 505 wide gives 404 / 505 = 0.8, and
        // every row is then drawn at 0.8 unless another text needs less.
        scale = std::min({scale, TEXT_BOX.width / size.width, TEXT_BOX.height / size.height});
    }
    for (std::size_t index = 0; index < rows().size(); ++index)
        addRow(rows()[index], static_cast<int>(index), texts[index], scale);
    // Runs after all rows are added, because the search for waiting stars goes through the
    // finished _stars.
    if (_winScreen)
        lightNextStar();
}

void TaskList::addRow(const Row& row, int index, const TexturePtr& text, double textScale) {
    const auto plate = place<Container>({.style = listFrameStyle(index, static_cast<int>(rows().size())),
                                         .width = ROW_SIZE.width,
                                         .height = ROW_SIZE.height});
    plate->place<Picture>({.width = 80, .height = 80, .left = 20, .centerY = 0},
                          Campaign::get().getTaskIcon(index));
    plate->place<Picture>({.width = text->size.width * textScale, .left = 112, .centerY = 0}, text);

    const std::optional<TaskState> state = row.task->getState();
    // A task without a state has no progress to show, so it gets a star even while it is open;
    // setStatus then leaves that star unlit.
    if (!state || earnsStar(row))
        addStar(*plate, row);
    else
        addProgress(*plate, *state);
}

// The complete flag dates from init, so on the win screen the statistic of the level just won is
// checked as well. A missing statistic leaves only the flag.
bool TaskList::earnsStar(const Row& row) const {
    const LevelStatistic* won = _winScreen ? TaskManager::get().levelStatistic() : nullptr;
    return row.complete || (won && row.task->checkComplete(*won));
}

void TaskList::addStar(Container& plate, const Row& row) {
    const TaskManager::Results& results = TaskManager::get().justMadeTasks();
    const auto result = results.find(row.task->getId());
    const auto star = SwfLoader::placeIn<CompleteTaskStar>(plate, {.centerX = RESULT_X, .centerY = 0});
    // Set before setStatus, whose updateView reads it: the other way round, a star that should
    // wait could appear lit at once.
    star->needAnimation = _winScreen && row.complete && result != results.end() && result->second;
    star->setStatus(row.complete);
    _stars.push_back(star);
}

void TaskList::addProgress(Container& plate, const TaskState& state) const {
    const auto box = plate.place<Container>({.style = GameTheme::PANEL_WITH_DARK_HEX_BACKGROUND,
                                             .width = 108,
                                             .height = 63,
                                             .centerX = RESULT_X,
                                             .centerY = 0});
    box->setRowLayout();
    // On the win screen the count of an open task is red whatever its own colour flag says.
    box->place<Label>({.style = state.color || _winScreen ? GameTheme::LABEL_SMALL_RED_FONT : ""},
                      fmt::format("{}/", state.act));
    box->place<Label>({}, fmt::format("{}", state.exp));
}

// startAnimation clears needAnimation, so each call finds the next waiting star from the front. If
// the first and third of three wait, the first one's end leads straight to the third, and the call
// after that finds none and stops.
void TaskList::lightNextStar() {
    const auto next = std::ranges::find_if(_stars, [](const auto& star) { return star->needAnimation; });
    if (next == _stars.end())
        return;
    _starLit = (*next)->animationComplete.connect([this] { lightNextStar(); });
    (*next)->startAnimation();
}

}  // namespace game
