#pragma once

#include "game/core/task/CounterTask.h"

namespace game {

/// At least so many of something, all of it, or not more than so many; its preset says which.
class Countable : public CounterTask {
public:
    Countable(const TaskRecord& record, const TaskPreset& preset);

private:
    double counter(const LevelStatistic& statistic) const override;
    int countAll(const IRunningLevel& level) const override;
    double fixedCount() const override { return record().value; }
    bool holds(double counter, double expected) const override;
    bool showsAsFailing(double counter, double expected) const override;

    std::string _action;
    bool _isLimit;
};

}  // namespace game
