#pragma once

#include "engine/runtime/Random.h"

#include <gtest/gtest.h>

namespace test {

/// The same at every run, unless `--gtest_random_seed=N` asks for another stretch.
inline engine::Random seededRandom() {
    return engine::Random(static_cast<std::uint64_t>(GTEST_FLAG_GET(random_seed)));
}

}  // namespace test
