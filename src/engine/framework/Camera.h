#pragma once

#include "engine/runtime/Geometry.h"

#include <memory>

namespace engine {

/// Shows its position at `offset` on the stage, and moves toward a target.
class Camera {
public:
    Point position() const { return _position; }
    /// The point of the world at the stage's top left corner.
    Point corner() const { return _position - offset; }
    /// What is added to a point of the world to give its place on the stage.
    Point translation() const { return offset - _position; }

    /// Jumps onto the target; without one it stays.
    void reset() { approach({1, 1}); }
    void update() { approach(easing); }

    std::weak_ptr<const Point> target;
    bool follows = true;
    Point offset;
    Point easing{1, 1};  ///< the share of the way to the target that each frame covers

private:
    void approach(Point share) {
        const auto goal = target.lock();
        if (follows && goal)
            _position = {std::lerp(_position.x, goal->x, share.x), std::lerp(_position.y, goal->y, share.y)};
    }

    Point _position;
};

}  // namespace engine
