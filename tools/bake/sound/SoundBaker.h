#pragma once

#include "engine/codec/Bytes.h"

#include <filesystem>

namespace bake {

/// Renders every sound of the `.sounds` files in `sourceDir`, read in the order of their paths, into a zip of
/// MP3 files, and holds their loudness to the order of the mix that the files give. Throws
/// `std::runtime_error` with the file, the line and the cause, also of a rule of the mix that a sound breaks.
engine::Bytes bakeSounds(const std::filesystem::path& sourceDir);

}  // namespace bake
