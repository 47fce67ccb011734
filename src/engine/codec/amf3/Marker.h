#pragma once

#include <cstdint>

namespace engine::amf3 {

/// The first byte of every value.
enum class Marker : std::uint8_t {
    Undefined,
    Null,
    False,
    True,
    Integer,
    Double,
    String,
    XmlDocument,
    Date,
    Array,
    Object,
    Xml,
    ByteArray,
    IntVector,
    UintVector,
    DoubleVector,
    ObjectVector,
    Dictionary,
};

// The low bits of the header of an object that is not a reference.
constexpr std::uint32_t TRAITS_INLINE = 1;
constexpr std::uint32_t TRAITS_EXTERNALIZABLE = 2;
constexpr std::uint32_t TRAITS_DYNAMIC = 4;
constexpr int TRAITS_FLAG_BITS = 3;

/// Reader and writer recurse; this keeps them within any thread's stack.
constexpr int MAX_DEPTH = 128;

}  // namespace engine::amf3
