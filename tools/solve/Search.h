#pragma once

#include "solve/Course.h"
#include "solve/Goal.h"
#include "solve/Mutator.h"
#include "solve/Pilot.h"

namespace solve {

/// Improves a route while playing it. Every few cells it tries variations of the stretch ahead, each in a
/// forked copy of the real game, keeps the best and plays on.
class Search {
public:
    struct Settings {
        int slack = 0;   ///< frames early or late that must do no harm either
        int effort = 1;  ///< more looks further ahead and tries longer
        std::uint64_t seed = 1;
    };

    Search(Attempt& attempt, Goal goal, const Settings& settings);

    /// Uses the attempt up.
    Route improve(Route route);

private:
    struct Outcome {
        double score = 0;
        double harm = 0;  ///< hits and other faults
        double missed = 0;
    };

    void improveStretch(Route& route, int x);
    Outcome judge(const Route& route, int horizon, double scoreToBeat);
    Outcome tryOut(const Route& route, int horizon, int delay);
    Outcome playAhead(const Route& route, int horizon, int delay);

    Attempt& _attempt;
    Goal _goal;
    Settings _settings;
    Pilot _pilot;
    Mutator _mutator;
};

}  // namespace solve
