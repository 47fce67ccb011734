#pragma once

#include "engine/runtime/Record.h"

#include <array>
#include <optional>

namespace game {

/// The two jumps that the hero has between landings.
class HeroJump {
public:
    /// A steady rise for `time1` seconds that slows evenly to a halt over `time2`, `height` pixels in all.
    struct Curve {
        double duration() const { return time1 + time2; }
        double riseAt(double time) const;

        double height = 0;
        double time1 = 0;
        double time2 = 0;
    };

    /// From the hero's tuning record.
    explicit HeroJump(engine::Record hero);

    void advance(double seconds) { _jumpTimer += seconds; }
    void land() { _numJumps = 0; }
    /// False when both are spent.
    bool start();
    bool isRising() const { return _numJumps > 0 && _jumpTimer < curve().duration(); }
    /// The mean vertical velocity over the coming frame, so that the height is the same at every frame rate.
    /// None when gravity rules.
    std::optional<double> velocityOver(double seconds) const;

private:
    const Curve& curve() const { return _curves[_numJumps - 1]; }

    std::array<Curve, 2> _curves;
    std::size_t _numJumps = 0;
    double _jumpTimer = 0;
};

}  // namespace game
