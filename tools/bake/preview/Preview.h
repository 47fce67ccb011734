#pragma once

#include <filesystem>

#include "bake/preview/PreviewOptions.h"
#include "engine/codec/Bitmap.h"

namespace bake {

/// A contact sheet of a rig, a movie, an SVG file or a folder of SVG files. Throws SourceError.
engine::Bitmap preview(const std::filesystem::path& source, const PreviewOptions& options);

}  // namespace bake
