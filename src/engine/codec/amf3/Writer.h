#pragma once

#include "engine/codec/ByteWriter.h"
#include "engine/codec/amf3/Value.h"

namespace engine::amf3 {

/// Writes one value, with reference tables of its own: equal texts and traits, and nodes met again, become
/// references. An integer beyond 29 bits goes out as a double. Throws std::invalid_argument for a value that
/// the format cannot hold.
void write(ByteWriter& output, const Value& value);

}  // namespace engine::amf3
