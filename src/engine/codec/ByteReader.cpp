/*
 * Multi-byte reads all go through `readUnsigned` and thus `readBytes`, so input that is too short
 * throws before anything is consumed.
 */
#include "engine/codec/ByteReader.h"

#include "engine/codec/DecodeError.h"

#include <bit>

namespace engine {

std::uint32_t ByteReader::readU24() {
    return static_cast<std::uint32_t>(readUnsigned(3));
}

std::uint32_t ByteReader::readU32() {
    return static_cast<std::uint32_t>(readUnsigned(4));
}

std::int32_t ByteReader::readI32() {
    return static_cast<std::int32_t>(readU32());
}

double ByteReader::readDouble() {
    return std::bit_cast<double>(readUnsigned(8));
}

std::uint64_t ByteReader::readUnsigned(std::size_t size) {
    std::uint64_t value = 0;
    // The first byte ends up highest: 01 02 03 gives 0x010203 = 66051. More than 8 bytes would
    // push the first ones out.
    for (const std::uint8_t byte : readBytes(size))
        value = value << 8 | byte;
    return value;
}

void ByteReader::throwTruncated() {
    throw DecodeError("the data ends too early");
}

}  // namespace engine
