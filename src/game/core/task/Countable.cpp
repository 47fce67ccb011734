/*
 * Counts one action on one type of object, the action coming from the preset and the type from the
 * record.
 */
#include "game/core/task/Countable.h"

#include "game/core/LevelStatistic.h"
#include "game/core/task/IRunningLevel.h"

namespace game {

Countable::Countable(const TaskRecord& record, const TaskPreset& preset)
    : CounterTask(record, preset.condition == "all"),
      _action(preset.action),
      _isLimit(preset.condition == "less") {}

double Countable::counter(const LevelStatistic& statistic) const {
    return statistic.getValueByActionType(_action, record().type);
}

int Countable::countAll(const IRunningLevel& level) const {
    return level.calcObjects(record().type);
}

// With a value of 5, a limit still holds at 5 and breaks at 6, while the other conditions hold
// from 5 upwards.
bool Countable::holds(double counter, double expected) const {
    return _isLimit ? counter <= expected : counter >= expected;
}

bool Countable::showsAsFailing(double counter, double expected) const {
    return _isLimit && counter > expected;
}

}  // namespace game
