#pragma once

#include <string>

#include "engine/codec/Bitmap.h"
#include "engine/runtime/Geometry.h"

namespace bake {

/// A rectangle of whole texels.
struct TexelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// A rasterised picture, trimmed.
struct Picture {
    /// Its rectangle in the drawing.
    engine::Rect bounds() const { return {origin.x, origin.y, frame.width / scale, frame.height / scale}; }

    std::string name;
    engine::Bitmap bitmap;
    /// The untrimmed rectangle, relative to the bitmap.
    TexelBox frame;
    /// The frame's top left corner in the drawing.
    engine::Point origin;
    /// Texels per unit.
    double scale = 1;
};

}  // namespace bake
