#include "engine/display/Quad.h"

#include "engine/display/Batcher.h"

namespace engine {

Quad::Quad(double width, double height, Color fill) : color(fill), _size{width, height} {}

void Quad::render(Batcher& batcher, const DrawState& state) {
    batcher.drawRect({0, 0, _size.width, _size.height}, state, color);
}

std::optional<Rect> Quad::measure(const Matrix& toTarget) const {
    return toTarget.apply(Rect{0, 0, _size.width, _size.height});
}

}  // namespace engine
