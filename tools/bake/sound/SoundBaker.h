#pragma once

#include <filesystem>

namespace bake {

/// Renders every sound of the `.sounds` files in `sourceDir`, read in the order of their paths, into a zip of
/// MP3 files. Throws `std::runtime_error` with the file, the line and the cause.
void bakeSounds(const std::filesystem::path& sourceDir, const std::filesystem::path& zipFile);

}  // namespace bake
