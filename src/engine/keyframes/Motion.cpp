#include "engine/keyframes/Motion.h"

#include <algorithm>
#include <array>

#include "engine/keyframes/Field.h"

namespace engine {

Motion::Motion(const Field& tracks, Period period, PartTable& parts) {
    tracks.allowOnly({"x", "y", "rot", "scale", "sx", "sy", "alpha", "part"});
    auto read = [&](std::string_view name) {
        auto field = tracks.find(name);
        return field ? Track(*field, period) : Track();
    };
    _x = read("x");
    _y = read("y");
    _rotation = read("rot");
    _scale = read("scale");
    _scaleX = read("sx");
    _scaleY = read("sy");
    _alpha = read("alpha");
    if (auto field = tracks.find("part"))
        _part = Track(*field, period, [&](std::string_view name) { return parts.use(name, *field); });
}

Pose Motion::poseOf(const Node& node, double time) const {
    Point shift{_x.valueAt(time, 0), _y.valueAt(time, 0)};
    Point stretch{_scaleX.valueAt(time, node.scaleX), _scaleY.valueAt(time, node.scaleY)};
    return {
        .matrix = Matrix::compose(node.place + shift, stretch * _scale.valueAt(time, node.scale),
                                  toRadians(_rotation.valueAt(time, node.rotation))),
        .alpha = std::clamp(_alpha.valueAt(time, node.alpha), 0.0, 1.0),
        .part = static_cast<int>(_part.valueAt(time, node.part)),
    };
}

bool Motion::moves() const {
    return std::ranges::any_of(std::array{&_x, &_y, &_rotation, &_scale, &_scaleX, &_scaleY},
                               &Track::hasKeys);
}

}  // namespace engine
