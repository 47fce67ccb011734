#pragma once

#include <nlohmann/json.hpp>

#include "bake/picture/Picture.h"
#include "bake/source/Sources.h"

namespace bake {

/// A rig or movie, checked and with all its references resolved.
struct AnimationSource {
    /// Throws SourceError.
    static AnimationSource load(const fs::path& file, Sources& sources);

    /// A source without "output" is only there to be extended, and need not be whole by itself.
    static bool isBase(const std::filesystem::path& file, Sources& sources);

    bool isMovie() const { return description.contains("root"); }

    /// Within the application folder; empty for a source that is only there to be extended.
    std::string output;
    /// Of a baked container.
    int fps = 30;
    /// What `engine::RigData` or `engine::MovieData` reads.
    engine::Json description;
    /// The parts in use, in the order in which those classes number them.
    std::vector<Picture> pictures;
};

}  // namespace bake
