#pragma once

#include "game/core/LevelStatistic.h"
#include "game/core/task/ITask.h"
#include "game/core/task/TaskRecord.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class IRunningLevel;

/// The tasks of the chosen campaign level, from before its run until the player is back on the map.
class TaskManager {
public:
    /// By id, which is the order of the level's list.
    using Tasks = std::map<std::string, std::shared_ptr<ITask>, std::less<>>;
    using Results = std::map<std::string, bool, std::less<>>;

    static void init();
    static TaskManager& get();
    /// The task classes that a preset's "class" may name.
    static std::vector<std::string> classNames();

    /// Null before `createTasks` and after `clearTasks` or `releaseTasks`.
    const Tasks* getActiveTasks() const { return _activeTasks ? &*_activeTasks : nullptr; }
    void createTasks(const std::vector<TaskRecord>& records);
    /// Also drops the kept statistic and the results of the last check.
    void clearTasks();
    /// For the map, where no level is chosen: drops the tasks and the kept statistic, but keeps the results
    /// of the last check until the map has shown the stars that they won.
    void releaseTasks();

    /// The game state registers when its run begins, and hands in null before it ends.
    void setRunningLevel(const IRunningLevel* level);
    const IRunningLevel& runningLevel() const;

    /// At a win: measures the open tasks against the running level, and saves those that are done.
    void checkTasks();
    /// What the last check found, for the tasks that were open before it.
    const Results& justMadeTasks() const { return _justMade; }
    int justMadeTasksCount() const;

    /// Of the last won run, or null.
    const LevelStatistic* levelStatistic() const { return _kept ? &*_kept : nullptr; }
    /// Keeps a copy for the result screens.
    void setLevelStatistic(const LevelStatistic& statistic) { _kept = statistic; }
    /// That of the running level, else the kept one, else null.
    const LevelStatistic* currentStatistic() const;
    /// See `ITask::updateValue`.
    void updateValue();

private:
    std::shared_ptr<ITask> createTask(const TaskRecord& record) const;

    std::map<std::string, TaskPreset> _presets;
    std::optional<Tasks> _activeTasks;
    Results _justMade;
    std::optional<LevelStatistic> _kept;
    const IRunningLevel* _runningLevel = nullptr;
};

}  // namespace game
