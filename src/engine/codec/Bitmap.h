#pragma once

#include "engine/codec/Bytes.h"

namespace engine {

/// No picture is wider or higher than this, in texels.
constexpr int MAX_PICTURE_SIDE = 8192;

/// RGBA, 8 bits a channel, premultiplied, rows from the top and without padding.
struct Bitmap {
    int width = 0;
    int height = 0;
    Bytes pixels;
};

// The game's PNG files hold premultiplied pixels as they are, so neither direction converts.
// Both may run on any thread.

/// Decodes a PNG file of any colour type. Throws DecodeError.
Bitmap decodePicture(ByteView file);

/// The same pixels give the same bytes.
Bytes encodePng(const Bitmap& bitmap);

}  // namespace engine
