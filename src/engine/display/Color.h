#pragma once

#include <cstdint>

namespace engine {

/// 0xRRGGBB.
using Color = std::uint32_t;

inline constexpr Color WHITE = 0xFFFFFF;
inline constexpr Color BLACK = 0x000000;

constexpr std::uint8_t redOf(Color color) {
    return color >> 16 & 0xFF;
}
constexpr std::uint8_t greenOf(Color color) {
    return color >> 8 & 0xFF;
}
constexpr std::uint8_t blueOf(Color color) {
    return color & 0xFF;
}

/// `Auto` inherits the mode in effect; `None` overwrites what lies below.
enum class BlendMode : std::uint8_t { Auto, None, Normal, Add, Multiply, Screen };

}  // namespace engine
