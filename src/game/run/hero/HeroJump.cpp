/*
 * Describes a jump as height over time and hands out the speed for each frame. start allows as
 * many jumps as there are curves.
 */
#include "game/run/hero/HeroJump.h"

namespace game {

using namespace engine;

namespace {

HeroJump::Curve readCurve(Record jump) {
    return {jump.number("height"), jump.number("time1"), jump.number("time2")};
}

}  // namespace

double HeroJump::Curve::riseAt(double time) const {
    if (time >= duration())
        return height;
    // For a height of 150 with time1 and time2 of 1, the speed is 100. The rise is 100 at 1 s, 100
    // * (1.5 - 0.125) = 137.5 at 1.5 s, and meets 150 at 2 s.
    const double speed = height / (time1 + time2 / 2);
    const double slowing = time - time1;
    return speed * (slowing > 0 ? time - slowing * slowing / (2 * time2) : time);
}

HeroJump::HeroJump(Record hero) : _curves{readCurve(hero["jump1"]), readCurve(hero["jump2"])} {}

bool HeroJump::start() {
    if (_numJumps >= _curves.size())
        return false;
    ++_numJumps;
    _jumpTimer = 0;
    return true;
}

std::optional<double> HeroJump::velocityOver(double seconds) const {
    if (!isRising() || seconds <= 0)
        return std::nullopt;
    // Earlier minus later makes a rise negative. Averaged over the frame, the steps add up to the
    // curve's height whatever the frame times.
    return (curve().riseAt(_jumpTimer) - curve().riseAt(_jumpTimer + seconds)) / seconds;
}

}  // namespace game
