#pragma once

#include "engine/codec/Bitmap.h"
#include "engine/display/TextureAtlas.h"

namespace game {

/// A baked animation file, taken apart. docs/content.md has the layout.
struct BatchContainer {
    static constexpr std::uint32_t BATCH_SIGN = 0x57554D58;
    static constexpr const char* DATA_ERROR = "Data error!";

    static bool hasSign(engine::ByteView file);
    /// Of a file that has the sign. Whatever is wrong with it, the `DecodeError` says `DATA_ERROR`.
    /// Workers may call it.
    static BatchContainer unpack(engine::ByteView file);
    static engine::Bytes pack(engine::ByteView sheetStream, const engine::AtlasDescription& atlas,
                              engine::ByteView pictureFile);

    engine::Bytes sheetStream;
    engine::AtlasDescription atlas;
    engine::Bitmap picture;
};

}  // namespace game
