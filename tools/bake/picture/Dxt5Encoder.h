#pragma once

#include "engine/codec/Bitmap.h"
#include "engine/codec/CompressedPicture.h"

namespace bake {

/// Compresses premultiplied texels into DXT5 blocks, a quarter of their size on the GPU. Flat colours come
/// out within a step of 565 rounding, and a block that holds two colours and the shades between them, as
/// an outline on its fill does, keeps both. Throws `std::invalid_argument` unless both sides are multiples
/// of 4.
engine::CompressedPicture compressDxt5(const engine::Bitmap& bitmap);

}  // namespace bake
