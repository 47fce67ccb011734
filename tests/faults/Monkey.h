#pragma once

#include "engine/runtime/Random.h"
#include "playtest/Driver.h"

#include <set>

namespace test {

/// Does to a game whatever a player and a device can do, in no sensible order.
class Monkey {
public:
    /// `patience` is the chance that frames pass after an event. Near 0, dozens of events meet in one frame.
    Monkey(playtest::Driver& game, engine::Random& random, double patience)
        : _game(game), _random(random), _patience(patience) {}

    /// One event, and the frames until the next.
    void act();

    /// Lifts every finger and leaves the game in front.
    void letGo();

private:
    void tapTarget();
    void tapAnywhere();
    void useFinger();
    void useKey();
    void pressBack();
    void switchActivation();
    void switchNetwork();
    void jumpClock();
    void idle();

    engine::Point anywhere();
    bool chance(double probability) { return _random.next() < probability; }

    playtest::Driver& _game;
    engine::Random& _random;
    double _patience;
    std::set<int> _fingersDown;
};

}  // namespace test
