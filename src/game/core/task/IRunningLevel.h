#pragma once

#include <string_view>

namespace game {

class LevelStatistic;

/// All that tasks need to know of the run in progress. See `TaskManager::setRunningLevel`.
class IRunningLevel {
public:
    virtual const LevelStatistic& statistic() const = 0;
    /// How many objects of that task name the level holds, drops included.
    virtual int calcObjects(std::string_view taskName) const = 0;
    virtual int getBoosterCount() const = 0;

protected:
    ~IRunningLevel() = default;
};

}  // namespace game
