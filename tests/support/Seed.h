#pragma once

#include "engine/runtime/Random.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace test {

/// The seed that `--gtest_random_seed=N` asks for, or `usual` when none was given.
std::uint64_t chosenSeed(std::uint64_t usual = 0);

/// The same at every run, unless `--gtest_random_seed=N` asks for another stretch.
inline engine::Random seededRandom() {
    return engine::Random(chosenSeed());
}

/// The command that plays this test program's tests of `filter` again with that seed, for a failure to name.
std::string replayLine(std::uint64_t seed, std::string_view filter);

}  // namespace test
