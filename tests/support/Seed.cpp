/*
 * Takes the seed for random tests from GoogleTest's own flag and builds the command that repeats a
 * run with it.
 */
#include "support/Seed.h"

#include "support/Folders.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace test {

std::uint64_t chosenSeed(std::uint64_t usual) {
    const auto chosen = static_cast<std::uint64_t>(GTEST_FLAG_GET(random_seed));
    // Zero is the flag's default, so an explicit 0 also gives `usual`.
    return chosen != 0 ? chosen : usual;
}

std::string replayLine(std::uint64_t seed, std::string_view filter) {
    // As the developer would type it at the repository's root.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    const std::filesystem::path relative = program.lexically_relative(sourceDir());
    // Under /repo, /repo/build/t becomes build/t; /tmp/t would begin with ".." and keeps its full
    // path.
    const bool inside = !relative.empty() && *relative.begin() != "..";
    return fmt::format("{} --gtest_random_seed={} --gtest_filter='{}'",
                       (inside ? relative : program).string(), seed, filter);
}

}  // namespace test
