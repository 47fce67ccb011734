#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "bake/picture/Picture.h"

namespace bake {

struct RasterStyle {
    /// From 0xRRGGBB to 0xRRGGBB.
    std::map<unsigned, unsigned> recolor;
    /// Leaves a transparent texel around a picture without a frame, for pictures that are turned.
    bool softEdges = false;
};

/// One picture of an SVG source, complete in itself.
struct SvgGroup {
    /// Throws SourceError. May run on any thread.
    Picture rasterise(const RasterStyle& style) const;

    std::filesystem::path file;
    std::string place;
    std::string name;
    /// The attributes and the content of a root element that draws the group alone.
    std::string rootAttributes;
    std::string content;
    std::optional<engine::Rect> frame;
    double scale = 2;
};

}  // namespace bake
