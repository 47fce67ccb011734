#pragma once

#include "engine/runtime/Random.h"
#include "solve/Route.h"

namespace solve {

/// Makes variations of a route, such as a player might try.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : _random(seed) {}

    /// Presses that begin left of `from` stay as they are, and no new one begins right of `to` or ends right
    /// of `last`.
    Route vary(Route route, int from, int to, int last);

private:
    void change(Route& route);
    void addJump(Route& route, int x);
    void addShots(Route& route, int x);
    /// Null when there is none in the window.
    Press* pick(std::vector<Press>& presses);
    void tidy(std::vector<Press>& presses, int last) const;
    int between(int low, int high) {
        return low + static_cast<int>(_random.index(static_cast<std::size_t>(high - low) + 1));
    }
    bool chance(double share) { return _random.next() < share; }

    engine::Random _random;
    int _from = 0;
    int _to = 0;
};

}  // namespace solve
