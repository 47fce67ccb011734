#pragma once

#include "engine/codec/ByteReader.h"
#include "engine/codec/amf3/Heap.h"

namespace engine::amf3 {

/// Reads one value, with reference tables of its own, and leaves `input` behind it. Its nodes and texts go
/// into `heap`, in proportion to the bytes read. Throws DecodeError, also for an externalizable object, whose
/// form only its own class knows.
Value read(ByteReader& input, Heap& heap);

}  // namespace engine::amf3
