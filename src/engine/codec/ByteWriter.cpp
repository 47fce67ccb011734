/*
 * Appends values to the caller's buffer in the byte order that `ByteReader` expects, breaking
 * wider ones down into 32-bit writes and those into bytes.
 */
#include "engine/codec/ByteWriter.h"

#include <bit>

namespace engine {

void ByteWriter::writeBytes(ByteView bytes) {
    _output.insert(_output.end(), bytes.begin(), bytes.end());
}

void ByteWriter::writeU8(std::uint8_t value) {
    _output.push_back(value);
}

void ByteWriter::writeU32(std::uint32_t value) {
    // 0x01020304 goes out as 01 02 03 04.
    for (int shift = 24; shift >= 0; shift -= 8)
        writeU8(static_cast<std::uint8_t>(value >> shift));
}

void ByteWriter::writeI32(std::int32_t value) {
    writeU32(static_cast<std::uint32_t>(value));
}

void ByteWriter::writeDouble(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    // High half first, to match `readDouble`.
    writeU32(static_cast<std::uint32_t>(bits >> 32));
    writeU32(static_cast<std::uint32_t>(bits));
}

}  // namespace engine
