/*
 * Builds the tasks of a level from their records and decides at a win which of them are done.
 * `init` reads the presets, each naming a task class, and `createTasks` looks up the class in a
 * fixed table to make the objects. The running level registers itself and supplies the statistic
 * that `checkTasks` measures against. Completed ids go into the player's profile, while the
 * outcome of the last check stays here for the screens that follow.
 */
#include "game/core/TaskManager.h"

#include "engine/runtime/Logger.h"
#include "engine/runtime/Singletons.h"
#include "game/core/PlayerData.h"
#include "game/core/task/BoosterTask.h"
#include "game/core/task/Countable.h"
#include "game/core/task/IRunningLevel.h"
#include "game/shared/Assert.h"
#include "game/shared/Params.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

constexpr Logger logger{"TaskManager"};

struct TaskClass {
    std::string_view name;
    std::shared_ptr<ITask> (*create)(const TaskRecord&, const TaskPreset&);
};

// A new task class needs a line here to be usable from a preset, and `classNames` then lists it
// too. The lambdas capture nothing, which lets them convert to the plain function pointers of
// `TaskClass`.
constexpr TaskClass CLASSES[] = {
    {"Countable",
     [](const TaskRecord& record, const TaskPreset& preset) -> std::shared_ptr<ITask> {
         return std::make_shared<Countable>(record, preset);
     }},
    {"BoosterTask",
     [](const TaskRecord& record, const TaskPreset&) -> std::shared_ptr<ITask> {
         return std::make_shared<BoosterTask>(record);
     }},
};

}  // namespace

void TaskManager::init() {
    auto& manager = Singletons::create<TaskManager>();
    for (const auto& [name, preset] : Params::getRootParams()["tasks"].members())
        manager._presets[name] = {preset.text("class", ""), preset.text("action", ""),
                                  preset.text("condition", "")};
}

std::vector<std::string> TaskManager::classNames() {
    std::vector<std::string> names;
    for (const TaskClass& taskClass : CLASSES)
        names.emplace_back(taskClass.name);
    return names;
}

TaskManager& TaskManager::get() {
    return Singletons::require<TaskManager>();
}

void TaskManager::createTasks(const std::vector<TaskRecord>& records) {
    // Set even when there are no records, so a level without tasks has an empty map and not a null
    // one. When two records share an id, the later one replaces the earlier.
    _activeTasks = Tasks{};
    for (const TaskRecord& record : records)
        _activeTasks->insert_or_assign(record.id, createTask(record));
}

std::shared_ptr<ITask> TaskManager::createTask(const TaskRecord& record) const {
    const auto found = _presets.find(record.preset);
    // An unknown preset becomes an empty one, so it ends in the same message as a preset that
    // names no class.
    const TaskPreset preset = found == _presets.end() ? TaskPreset{} : found->second;
    for (const TaskClass& taskClass : CLASSES)
        if (taskClass.name == preset.className)
            return taskClass.create(record, preset);

    if (preset.className.empty())
        logger.fatal("for task preset {0} missing class property", record.preset);
    else
        logger.fatal("for task preset {0} missing class with name {1}", record.preset, preset.className);
    throw AssertionError("for task preset missing class property");
}

void TaskManager::clearTasks() {
    _activeTasks.reset();
    _kept.reset();
    _justMade.clear();
}

void TaskManager::releaseTasks() {
    _activeTasks.reset();
    _kept.reset();
}

void TaskManager::setRunningLevel(const IRunningLevel* level) {
    _runningLevel = level;
    // A retry that is lost must not show the counters of the win before it.
    if (level)
        _kept.reset();
}

const IRunningLevel& TaskManager::runningLevel() const {
    assertThat(_runningLevel, "no level is running");
    return *_runningLevel;
}

void TaskManager::checkTasks() {
    // Cleared before the test for tasks, so that a level without any does not show the results of
    // an earlier one.
    _justMade.clear();
    if (!_activeTasks)
        return;
    // A reference into the profile: ids inserted below are in memory at once but reach the store
    // only with the save at the end.
    NameSet& completed = PlayerData::get().tasks();
    for (const auto& [id, task] : *_activeTasks) {
        if (completed.contains(id))
            continue;
        // A level must still be registered here, or `runningLevel` asserts; with no open task it
        // is not asked for. Open tasks that fail are recorded as well. If A was completed earlier,
        // B is done now and C is not, the results are B true and C false, the count is 1, and one
        // save follows.
        const bool done = task->checkComplete(runningLevel().statistic());
        _justMade[id] = done;
        if (done)
            completed.insert(id);
    }
    if (justMadeTasksCount() > 0)
        PlayerData::get().save();
}

int TaskManager::justMadeTasksCount() const {
    return static_cast<int>(std::ranges::count(_justMade, true, &Results::value_type::second));
}

const LevelStatistic* TaskManager::currentStatistic() const {
    // The running level comes first, so a kept statistic never hides the live one.
    return _runningLevel ? &_runningLevel->statistic() : levelStatistic();
}

void TaskManager::updateValue() {
    if (!_activeTasks)
        return;
    for (const auto& [id, task] : *_activeTasks)
        task->updateValue();
}

}  // namespace game
