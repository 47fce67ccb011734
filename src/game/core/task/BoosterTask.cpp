/*
 * Supplies the booster figures and the comparison that `CounterTask` combines into a result.
 */
#include "game/core/task/BoosterTask.h"

#include "game/core/LevelStatistic.h"
#include "game/core/task/IRunningLevel.h"

namespace game {

double BoosterTask::counter(const LevelStatistic& statistic) const {
    return statistic.getValueByActionType(LevelStatistic::COLLECT, "boosters");
}

int BoosterTask::countAll(const IRunningLevel& level) const {
    return level.getBoosterCount();
}

// Without `wantsAll`, one booster already breaks the goal, as 1 == 0 is false; `expected` plays no
// part there.
bool BoosterTask::holds(double counter, double expected) const {
    return wantsAll() ? counter >= expected : counter == 0;
}

bool BoosterTask::showsAsFailing(double counter, double expected) const {
    return record().condition != "less" && counter > expected;
}

}  // namespace game
