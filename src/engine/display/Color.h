#pragma once

#include <cstdint>

namespace engine {

/// 0xRRGGBB.
using Color = std::uint32_t;

inline constexpr Color WHITE = 0xFFFFFF;
inline constexpr Color BLACK = 0x000000;

/// `Auto` inherits the mode in effect; `None` overwrites what lies below.
enum class BlendMode : std::uint8_t { Auto, None, Normal, Add, Multiply, Screen };

}  // namespace engine
