#pragma once

#include <string>
#include <vector>

#include "bake/Files.h"

namespace bake {

/// Checks the baked parameters and levels against the game's data contract, with the words that the
/// game itself would use at start-up or when the level loads. Each error names the source that holds
/// the value, its place in the package and the cause.
std::vector<std::string> checkPackage(const fs::path& contentDir, const fs::path& appDir);

}  // namespace bake
