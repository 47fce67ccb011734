#pragma once

#include "game/core/task/CounterTask.h"

namespace game {

/// All of the level's boosters, or none; its own record says which.
class BoosterTask : public CounterTask {
public:
    explicit BoosterTask(const TaskRecord& record) : CounterTask(record, record.condition == "all") {}

private:
    double counter(const LevelStatistic& statistic) const override;
    int countAll(const IRunningLevel& level) const override;
    double fixedCount() const override { return 0; }
    bool holds(double counter, double expected) const override;
    bool showsAsFailing(double counter, double expected) const override;
};

}  // namespace game
