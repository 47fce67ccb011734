#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const fs::path& file);

/// Replaces the file in one step, and makes the folders above it. Throws when it cannot.
void writeFile(const fs::path& file, std::string_view content);

/// The files at any depth below `folder` whose names end in `ending`, sorted; none when there is no such
/// folder. Hidden files, which editors leave behind, do not count.
std::vector<fs::path> filesBelow(const fs::path& folder, std::string_view ending = "");

/// Sorted.
std::vector<fs::path> foldersIn(const fs::path& folder);

/// Tells changed content from unchanged; it does not stand up to forgery.
std::uint64_t digestOf(std::string_view content);

}  // namespace bake
