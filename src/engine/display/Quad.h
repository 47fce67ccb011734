#pragma once

#include "engine/display/DisplayObject.h"

namespace engine {

/// A rectangle of one colour. At alpha 0 it draws nothing but still has its size and takes touches.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, Color fill = WHITE);

    void render(Batcher& batcher, const DrawState& state) override;
    std::optional<Rect> measure(const Matrix& toTarget) const override;

    Color color;

private:
    Size _size;
};

}  // namespace engine
