/*
 * Reads single pixels of four-byte bitmaps as 0xRRGGBB, compares them within a tolerance and
 * counts matches in an area.
 */
#pragma once

#include "engine/codec/Bitmap.h"
#include "engine/display/Color.h"
#include "engine/runtime/Geometry.h"

namespace test {

inline engine::Color colorAt(const engine::Bitmap& bitmap, int x, int y) {
    // In a bitmap 10 wide, (3, 2) starts at byte 4 * (2 * 10 + 3) = 92. The fourth byte, alpha, is
    // left out.
    const std::size_t at = std::size_t{4} * (y * bitmap.width + x);
    return bitmap.pixels.at(at) << 16 | bitmap.pixels.at(at + 1) << 8 | bitmap.pixels.at(at + 2);
}

/// By default as near as two GPUs' rounding leaves them.
inline bool alike(engine::Color a, engine::Color b, int tolerance = 4) {
    const auto distance = [=](auto channel) { return std::abs(channel(a) - channel(b)); };
    // The worst channel decides: 0x102030 and 0x142030 lie 4 apart and still pass by default.
    return std::max({distance(engine::redOf), distance(engine::greenOf), distance(engine::blueOf)}) <=
           tolerance;
}

// The area has to lie within the bitmap; its right and bottom edges are exclusive.
inline int countColor(const engine::Bitmap& bitmap, const engine::Rect& area, engine::Color color,
                      int tolerance = 4) {
    int count = 0;
    for (int y = engine::toInt(area.y); y < area.bottom(); ++y)
        for (int x = engine::toInt(area.x); x < area.right(); ++x)
            count += alike(colorAt(bitmap, x, y), color, tolerance);
    return count;
}

}  // namespace test
