#pragma once

#include "engine/codec/Bitmap.h"
#include "engine/codec/CompressedPicture.h"

namespace engine {

/// The texels of DXT blocks, for a GPU that cannot sample them. Throws `DecodeError` when blocks are missing.
Bitmap decompress(const CompressedPicture& picture);

}  // namespace engine
