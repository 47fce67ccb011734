/*
 * Checks that saturatingAdd clamps a sum to the range of its count's type, int or unsigned, and
 * stays exact inside it. One table serves each type, and its loop narrows the count just before
 * the call.
 */
#include "engine/runtime/Saturating.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace engine;

namespace {

constexpr std::int64_t INT_LOW = std::numeric_limits<int>::min();
constexpr std::int64_t INT_HIGH = std::numeric_limits<int>::max();
// Held in 64 bits so that it can be negated: -UNSIGNED_HIGH is -4294967295 here, while negating
// the unsigned maximum itself would wrap round to 1.
constexpr std::int64_t UNSIGNED_HIGH = std::numeric_limits<unsigned>::max();

TEST(SaturatingAdd, StopsAtTheEndsOfTheRangeAndIsExactBetweenThem) {
    // count, amount, sum; each count is held as a 64-bit number and narrowed to its type below.
    const std::tuple<std::int64_t, std::int64_t, std::int64_t> signedCases[] = {
        {5, 1, 6},
        {5, -7, -2},
        {INT_HIGH - 1, 1, INT_HIGH},
        {INT_HIGH, 1, INT_HIGH},
        {INT_HIGH, -1, INT_HIGH - 1},
        {INT_LOW, -1, INT_LOW},
        {INT_LOW, UNSIGNED_HIGH, INT_HIGH},
        {INT_HIGH, -UNSIGNED_HIGH, INT_LOW},
        {INT_LOW, INT64_MAX, INT_HIGH},
        {INT_HIGH, INT64_MIN, INT_LOW},
    };
    for (const auto& [count, amount, sum] : signedCases)
        EXPECT_EQ(saturatingAdd(static_cast<int>(count), amount), sum) << count << " + " << amount;

    // In the last case, 7 + INT64_MAX does not fit into 64 bits either, so a plain 64-bit sum
    // followed by a clamp would not do.
    const std::tuple<std::int64_t, std::int64_t, std::int64_t> unsignedCases[] = {
        {100, -500, 0},
        {UNSIGNED_HIGH - 1, 500, UNSIGNED_HIGH},
        {UNSIGNED_HIGH, -UNSIGNED_HIGH, 0},
        {0, UNSIGNED_HIGH, UNSIGNED_HIGH},
        {7, INT64_MIN, 0},
        {7, INT64_MAX, UNSIGNED_HIGH},
    };
    for (const auto& [count, amount, sum] : unsignedCases)
        EXPECT_EQ(saturatingAdd(static_cast<unsigned>(count), amount), sum) << count << " + " << amount;
}

}  // namespace
