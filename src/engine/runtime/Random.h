#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

/// A seeded stream (SplitMix64) that gives the same numbers with every compiler.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// In [0, 1).
    double next() {
        std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
    }

    /// In [0, count); 0 when `count` is 0.
    std::size_t index(std::size_t count) {
        return static_cast<std::size_t>(next() * static_cast<double>(count));
    }

    double between(double low, double high) { return low + (high - low) * next(); }

private:
    std::uint64_t _state;
};

}  // namespace engine
