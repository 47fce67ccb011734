#pragma once

#include "engine/codec/Bytes.h"

namespace engine {

/// Appends big-endian values to a buffer that outlives it.
class ByteWriter {
public:
    explicit ByteWriter(Bytes& output) : _output(output) {}

    void writeBytes(ByteView bytes);
    void writeU8(std::uint8_t value);
    void writeU32(std::uint32_t value);
    void writeI32(std::int32_t value);
    void writeDouble(double value);

private:
    Bytes& _output;
};

}  // namespace engine
