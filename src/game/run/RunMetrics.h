#pragma once

namespace game {

/// Tells a profiler how many armatures, bones, emitters and particles were updated in each frame of a run.
class RunMetrics {
public:
    /// Makes the counters now, so that the first frame has no allocations to make.
    RunMetrics();

    /// The frame's counts, which then start again from 0.
    void report() const;
};

}  // namespace game
