#pragma once

#include "game/core/task/TaskRecord.h"
#include "game/run/LevelData.h"

namespace solve {

/// What a search cares for besides getting through unhurt, as points for the counters of the run under way.
class Goal {
public:
    Goal(const game::LevelData& level, const std::vector<game::TaskRecord>& tasks);

    double points() const;
    /// How many of the things that the tasks want lie left of `x` and have not been counted.
    double missed(double x) const;
    /// Whether the search has choices to make also where nothing has been missed.
    bool isRestless() const;

private:
    struct Wish {
        double count() const;

        std::string action;
        std::string type;
        double weight = 0;
        double enough = 1e9;
        std::vector<double> places;  ///< x, in pixels
    };

    void addTask(const game::LevelData& level, const game::TaskRecord& task);
    void addObjects(const game::LevelData& level, const std::string& taskName, double weight, double enough);

    std::vector<Wish> _wishes;
    bool _restless = false;
};

}  // namespace solve
