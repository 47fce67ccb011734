#pragma once

#include "engine/runtime/Geometry.h"
#include "solve/Route.h"

#include <cstdint>

namespace playtest {
class Driver;
}

namespace solve {

/// Where the thumbs rest, clear of all HUD.
inline constexpr engine::Point THUMB_PLACES[THUMBS] = {{120, 330}, {840, 330}};

/// Plays a route in the run that is under way, exactly as its script would.
class Pilot {
public:
    /// 100 ms: no thumb is quicker.
    static constexpr int MIN_FRAMES_BETWEEN_PRESSES = 6;

    explicit Pilot(playtest::Driver& game) : _game(game) {}

    /// Plays until the hero is at `x`, the run is decided, or the hero is stuck. Between calls the route may
    /// change ahead of the hero.
    void playTo(const Route& route, double x);
    void playFrame(const Route& route);

    bool hasWon() const;
    /// Dead, stuck, or gone from the run.
    bool hasFailed() const;
    double damage() const;

    /// Presses that came too soon after the one before.
    int hastyPresses = 0;
    /// Every touch comes this many frames late, or early if negative.
    int delay = 0;

private:
    struct ThumbState {
        std::size_t next = 0;
        bool down = false;
        std::int64_t pressedAt = -1000;
    };

    void moveThumb(Thumb thumb, const std::vector<Press>& presses, double x);

    playtest::Driver& _game;
    std::array<ThumbState, THUMBS> _thumbs;
    double _furthest = 0;
    int _framesWithoutProgress = 0;
};

}  // namespace solve
