#pragma once

#include <cstdint>

namespace engine {

using Categories = std::uint16_t;

namespace category {
inline constexpr Categories NONE = 0;
inline constexpr Categories LEVEL = 1 << 0;
inline constexpr Categories GOOD_GUYS = 1 << 1;
inline constexpr Categories BAD_GUYS = 1 << 2;
inline constexpr Categories BONUS_OBJECTS = 1 << 3;
inline constexpr Categories ALL = 0xFFFF;
}  // namespace category

/// Two bodies meet when each is in a category of the other's mask, and at least one is dynamic.
struct Filter {
    Categories category = category::LEVEL;
    Categories mask = category::ALL;

    bool meets(Filter other) const { return (category & other.mask) != 0 && (other.category & mask) != 0; }

    friend bool operator==(Filter, Filter) = default;
};

}  // namespace engine
