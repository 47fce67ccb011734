#pragma once

#include "engine/codec/Bytes.h"

namespace engine {

/// Blocks of 4 x 4 texels that the GPU samples as they are: 8 bytes each for DXT1, 16 for DXT5.
struct CompressedPicture {
    enum class Format { Dxt1, Dxt5 };

    int width = 0;
    int height = 0;
    Format format = Format::Dxt1;
    Bytes blocks;
};

/// The full-size level of an ".atf" file that holds raw DXT blocks. Any other kind throws DecodeError.
CompressedPicture decodeAtf(ByteView file);
/// The same, keeping the file's memory for the blocks rather than copying them.
CompressedPicture decodeAtf(Bytes&& file);

/// One level in an ".atf" file that `decodeAtf` reads back; the blocks of other GPU families are left empty.
/// Throws `std::invalid_argument` unless both sides are powers of two.
Bytes encodeAtf(const CompressedPicture& picture);

}  // namespace engine
