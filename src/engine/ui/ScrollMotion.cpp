/*
 * Moves a scroll position by drag, glide and coasting, and brings it back from beyond the ends.
 * Between `grab` and `release`, `dragBy` moves the position at once and adds up the distance,
 * which `advance` turns into a speed. `advance` must therefore run during the hold too, or the
 * release finds no speed to coast with.
 */
#include "engine/ui/ScrollMotion.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::ui {
namespace {

// Time constants, in seconds.
constexpr double COASTING = 0.35;
constexpr double BRAKING_BEYOND_END = 0.025;
constexpr double SETTLING = 0.07;
constexpr double SPEED_MEMORY = 0.04;

// Pixels a second.
constexpr double STILL = 8;
constexpr double FAST = 120;
constexpr double TOP_SPEED = 4000;

/// The share of a drag that counts beyond the ends.
constexpr double RESISTANCE = 0.35;

/// What is left of `value` after it has faded for a while; 0 once that is below `negligible`.
double faded(double value, double seconds, double timeConstant, double negligible) {
    const double left = value * std::exp(-seconds / timeConstant);
    return std::abs(left) < negligible ? 0 : left;
}

}  // namespace

void ScrollMotion::setRange(double range) {
    // An unchanged range leaves a coast or glide running, where `jumpTo` would stop it.
    if (std::exchange(_range, range) != range)
        jumpTo(_position);
}

bool ScrollMotion::isFast() const {
    return !_held && std::abs(_speed) > FAST;
}

void ScrollMotion::jumpTo(double position) {
    _position = std::clamp(position, 0.0, _range);
    _speed = _glide = 0;
}

void ScrollMotion::glideBy(double distance) {
    if (_held)
        return;
    // At 50 with 30 still to go and a range of 100, 40 more makes a goal of 120. That is cut to
    // 100, so the new glide is 50.
    const double goal = _position + _glide + distance;
    jumpTo(_position);
    _glide = std::clamp(goal, 0.0, _range) - _position;
}

void ScrollMotion::grab() {
    _held = true;
    _speed = _glide = _dragged = 0;
}

void ScrollMotion::dragBy(double distance) {
    // Takes the resistance out before adding the distance, so splitting a drag into steps changes
    // nothing. With a range of 100, 107 stands for an unresisted 120; 20 more makes 140, which is
    // shown as 114.
    const double stretched = _position + overshoot() * (1 / RESISTANCE - 1) + distance;
    const double within = std::clamp(stretched, 0.0, _range);
    _position = within + (stretched - within) * RESISTANCE;
    _dragged += distance;
}

double ScrollMotion::overshoot() const {
    return _position - std::clamp(_position, 0.0, _range);
}

void ScrollMotion::advance(double seconds) {
    if (seconds <= 0)
        return;
    if (_held) {
        const double latest = std::clamp(std::exchange(_dragged, 0) / seconds, -TOP_SPEED, TOP_SPEED);
        _speed = latest + faded(_speed - latest, seconds, SPEED_MEMORY, STILL);
        return;
    }

    const double friction = overshoot() == 0 ? COASTING : BRAKING_BEYOND_END;
    const double speed = std::exchange(_speed, faded(_speed, seconds, friction, STILL));
    const double glide = std::exchange(_glide, faded(_glide, seconds, SETTLING, 0.5));
    // A speed that fades exponentially covers its loss times the time constant: 1000 pixels a
    // second coasts 350 in all within the ends, at any frame rate.
    _position += (speed - _speed) * friction + glide - _glide;
    _position = std::clamp(_position, 0.0, _range) + faded(overshoot(), seconds, SETTLING, 0.5);
}

}  // namespace engine::ui
