#pragma once

#include "engine/display/Color.h"
#include "engine/display/GpuTexture.h"
#include "engine/runtime/Geometry.h"

#include <array>
#include <vector>

namespace engine {

struct Vertex {
    float x, y;                         ///< in stage pixels
    float u, v;                         ///< 0 to 1 over the whole texture
    std::array<std::uint8_t, 4> color;  ///< premultiplied RGBA
};

/// Top left, top right, bottom left, bottom right.
using QuadVertices = std::array<Vertex, 4>;

struct DrawCall {
    GpuTexturePtr texture;  ///< null for plain colour
    BlendMode blendMode = BlendMode::Normal;
    Rect clip;  ///< in stage pixels
    int firstQuad = 0;
    int quadCount = 0;
};

/// A finished picture, as a back end takes it.
struct DrawList {
    Size size;      ///< in stage pixels
    Rect viewport;  ///< where that goes in the target, in its pixels
    std::vector<QuadVertices> quads;
    std::vector<DrawCall> calls;
};

}  // namespace engine
