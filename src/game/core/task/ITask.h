#pragma once

#include <optional>
#include <string>

namespace game {

class LevelStatistic;

struct TaskState {
    double act = 0;      ///< the counter
    double exp = 0;      ///< what it is measured against
    bool color = false;  ///< to be shown as failing

    friend bool operator==(const TaskState&, const TaskState&) = default;
};

/// One of a campaign level's goals, worth a star.
class ITask {
public:
    virtual ~ITask() = default;

    virtual std::string getText() const = 0;
    virtual const std::string& getId() const = 0;
    virtual bool checkComplete(const LevelStatistic& statistic) const = 0;
    /// Of the run in progress, else of the last won run; none without either.
    virtual std::optional<TaskState> getState() const = 0;
    /// Fixes how many "all" are, so that the task can outlive the running level.
    virtual void updateValue() = 0;
};

}  // namespace game
