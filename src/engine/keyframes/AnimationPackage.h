#pragma once

#include <nlohmann/json.hpp>

#include "engine/codec/Bytes.h"
#include "engine/display/TextureAtlas.h"
#include "engine/runtime/Json.h"

namespace engine {

/// The file of a rig or movie: a zip of its description and the atlas pages of its parts. A page's picture is
/// a PNG, or an ATF file of GPU blocks, which is read in its place when both are there.
struct AnimationPackage {
    struct Page {
        AtlasDescription atlas;
        Bytes picture;              ///< as a file
        bool isCompressed = false;  ///< ATF, else PNG
    };

    /// Each may decode into a picture of the largest size.
    static constexpr std::size_t MAX_PAGES = 8;
    static constexpr const char* DESCRIPTION_ENTRY = "description.json";
    static std::string pageEntry(std::size_t page, const char* extension) {
        return "atlas" + std::to_string(page) + extension;
    }

    /// Throws `DecodeError` or `DataError`. Workers may call it.
    static AnimationPackage unpack(ByteView file);

    Json description;
    /// At least one.
    std::vector<Page> pages;
};

}  // namespace engine
