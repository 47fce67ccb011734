#pragma once

#include "engine/codec/Bytes.h"

namespace engine {

/// One zlib stream (RFC 1950).
Bytes zlibDeflate(ByteView data);

/// Throws DecodeError unless `stream` is exactly one sound zlib stream of at most `maxSize` inflated bytes.
Bytes zlibInflate(ByteView stream, std::size_t maxSize);

}  // namespace engine
