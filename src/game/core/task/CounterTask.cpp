/*
 * Compares the counter a subclass reads with a fixed number or the level's total.
 */
#include "game/core/task/CounterTask.h"

#include "game/core/TaskManager.h"
#include "game/core/localization/Local.h"

namespace game {

std::string CounterTask::getText() const {
    return Local::get(_record.id);
}

bool CounterTask::checkComplete(const LevelStatistic& statistic) const {
    return holds(counter(statistic), expected());
}

std::optional<TaskState> CounterTask::getState() const {
    const LevelStatistic* statistic = TaskManager::get().currentStatistic();
    if (!statistic)
        return std::nullopt;
    const double act = counter(*statistic);
    const double exp = expected();
    return TaskState{act, exp, showsAsFailing(act, exp)};
}

// Has to run while the level still does; afterwards `expected` no longer asks the level.
void CounterTask::updateValue() {
    if (_wantsAll)
        _frozenCount = countAll(TaskManager::get().runningLevel());
}

double CounterTask::expected() const {
    if (!_wantsAll)
        return fixedCount();
    // Tests whether a count was stored, not its value, so a frozen 0 is used as well.
    return _frozenCount ? *_frozenCount : countAll(TaskManager::get().runningLevel());
}

}  // namespace game
