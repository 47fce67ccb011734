#pragma once

namespace game {

/// A member of the run's own update list, which is walked after the level has streamed.
class IUpdatable {
public:
    virtual ~IUpdatable() = default;

    virtual void update(double seconds) = 0;
};

}  // namespace game
