#pragma once

#include <chrono>
#include <cmath>

namespace engine {

/// When frames are due, and how long they count as.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(Clock::time_point now) : _lastFrame(now), _due(now) {}

    Clock::time_point due() const { return _due; }

    /// Begins a frame and returns its seconds. A time close to a whole number of periods is snapped to it,
    /// so that every frame holds the same number of physics steps and scrolling does not judder.
    double beginFrame(Clock::time_point now, double frameRate) {
        constexpr double SNAP = 0.002;
        const double period = 1 / frameRate;
        const double measured = std::chrono::duration<double>(now - _lastFrame).count();
        const auto interval =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(period));
        _lastFrame = now;
        // After a late or early frame the beat starts anew instead of making up for it.
        _due = (std::chrono::abs(now - _due) > std::chrono::duration<double>(SNAP) ? now : _due) + interval;

        const double whole = std::round(measured / period) * period;
        return whole > 0 && std::abs(measured - whole) <= SNAP ? whole : measured;
    }

private:
    Clock::time_point _lastFrame;
    Clock::time_point _due;
};

}  // namespace engine
