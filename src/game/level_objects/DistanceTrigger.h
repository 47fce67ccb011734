#pragma once

#include <functional>

namespace game {

/// Fires once, when the hero is `distance` pixels plus `leadTime` seconds of running away.
class DistanceTrigger {
public:
    DistanceTrigger(double distance, double leadTime, std::function<void()> onReached);
    void update(double objectX);

private:
    double _distance;
    double _leadTime;
    std::function<void()> _onReached;  // empty once fired
};

}  // namespace game
