#pragma once

namespace game {

class GameState;

/// Where the hero sets off: at the level's start height, or at the start offset of the command line; and the
/// hold while a start tower counts down, which that offset skips.
class RunStart {
public:
    /// Places the hero.
    explicit RunStart(GameState& state);

    bool withOffset() const { return _startWithOffset; }
    /// Holds the hero at `x` until `startAnimationFinish`.
    void startAnimationStart(double x);
    void startAnimationFinish();

private:
    GameState& _state;
    bool _startWithOffset = false;
};

}  // namespace game
