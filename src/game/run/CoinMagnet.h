#pragma once

namespace game {

class GameState;

/// Draws the nuts on the screen's left part to the hero.
struct CoinMagnet {
    void pull(GameState& state, double seconds) const;

    bool on = false;
    double coinsSpeed = 200;  ///< pixels per second
    double xBound = 400;      ///< its reach, from the left edge of the screen
};

}  // namespace game
