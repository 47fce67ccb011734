#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>

namespace engine {

/// `count + amount`, stopped at the ends of what `Count` holds: a sum that would wrap, or overflow a signed
/// count, gives the nearest end instead. Exact for every count of up to 32 bits and every amount.
template <std::integral Count>
requires(!std::same_as<Count, bool> && sizeof(Count) <= sizeof(std::int32_t)) constexpr Count
    saturatingAdd(Count count, std::int64_t amount) {
    constexpr std::int64_t LOW = std::numeric_limits<Count>::min();
    constexpr std::int64_t HIGH = std::numeric_limits<Count>::max();
    // An amount beyond the width of the range reaches the same end; cut first, the sum stays within 64 bits.
    const std::int64_t sum = std::int64_t{count} + std::clamp(amount, LOW - HIGH, HIGH - LOW);
    return static_cast<Count>(std::clamp(sum, LOW, HIGH));
}

}  // namespace engine
