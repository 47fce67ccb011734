#pragma once

#include "game/core/task/ITask.h"
#include "game/core/task/TaskRecord.h"

namespace game {

class IRunningLevel;

/// A task that holds one counter of the run against a number, or against all there is in the level.
class CounterTask : public ITask {
public:
    std::string getText() const override;
    const std::string& getId() const override { return _record.id; }
    bool checkComplete(const LevelStatistic& statistic) const override;
    std::optional<TaskState> getState() const override;
    void updateValue() override;

protected:
    CounterTask(TaskRecord record, bool wantsAll) : _record(std::move(record)), _wantsAll(wantsAll) {}

    const TaskRecord& record() const { return _record; }
    bool wantsAll() const { return _wantsAll; }

private:
    virtual double counter(const LevelStatistic& statistic) const = 0;
    virtual int countAll(const IRunningLevel& level) const = 0;
    /// The expected count of a task that does not want all.
    virtual double fixedCount() const = 0;
    virtual bool holds(double counter, double expected) const = 0;
    virtual bool showsAsFailing(double counter, double expected) const = 0;

    double expected() const;

    TaskRecord _record;
    bool _wantsAll;
    std::optional<int> _frozenCount;
};

}  // namespace game
