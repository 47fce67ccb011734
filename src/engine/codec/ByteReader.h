#pragma once

#include "engine/codec/Bytes.h"

namespace engine {

/// Reads big-endian values from bytes that it does not own. Reading past the end throws DecodeError.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : _rest(bytes) {}

    std::size_t remaining() const { return _rest.size(); }

    ByteView readBytes(std::size_t count) {
        require(count);
        const ByteView taken = _rest.first(count);
        _rest = _rest.subspan(count);
        return taken;
    }

    std::uint8_t readU8() { return readBytes(1)[0]; }
    std::uint32_t readU24();
    std::uint32_t readU32();
    std::int32_t readI32();
    double readDouble();

    /// Throws unless that many bytes are left: the check to make before trusting a count.
    void require(std::size_t count) const {
        if (count > _rest.size())
            throwTruncated();
    }

private:
    std::uint64_t readUnsigned(std::size_t size);
    [[noreturn]] static void throwTruncated();

    ByteView _rest;
};

}  // namespace engine
