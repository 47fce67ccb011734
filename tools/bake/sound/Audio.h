#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace bake {

constexpr int SAMPLE_RATE = 44100;
constexpr double TWO_PI = 2 * std::numbers::pi;

/// Full scale is 1.
using Samples = std::vector<float>;
/// Left and right, of one length.
using Stereo = std::array<Samples, 2>;

inline std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SAMPLE_RATE));
}

inline double gainOf(double decibels) {
    return std::pow(10, decibels / 20);
}

}  // namespace bake
