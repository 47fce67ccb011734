/*
 * Encodes a graph of values as AMF3 bytes. `writeValue` picks a `writeTyped` overload by the type
 * held; for a node this writes the content through `writeNode` at the first meeting and a
 * reference after that. Nodes are recognized by address, strings and traits by content. Their
 * numbers count first appearances and have to agree with the tables a reader builds from the same
 * bytes. Output is written on the way, so an exception leaves a partial value behind.
 */
#include "engine/codec/amf3/Writer.h"

#include "engine/codec/amf3/Marker.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

namespace engine::amf3 {
namespace {

// Integers of 29 bits with a sign run from -268435456 to 268435455.
constexpr std::int32_t INTEGER_LIMIT = 1 << 28;
constexpr std::size_t U29_MASK = (1 << 29) - 1;

// One overload for each node type lets a single `writeTyped` template serve them all.
Marker markerOf(const Date&) {
    return Marker::Date;
}
Marker markerOf(const Xml& xml) {
    return xml.isDocument ? Marker::XmlDocument : Marker::Xml;
}
Marker markerOf(const Bytes&) {
    return Marker::ByteArray;
}
Marker markerOf(const Array&) {
    return Marker::Array;
}
Marker markerOf(const Object&) {
    return Marker::Object;
}
Marker markerOf(const IntVector&) {
    return Marker::IntVector;
}
Marker markerOf(const UintVector&) {
    return Marker::UintVector;
}
Marker markerOf(const DoubleVector&) {
    return Marker::DoubleVector;
}
Marker markerOf(const ObjectVector&) {
    return Marker::ObjectVector;
}
Marker markerOf(const Dictionary&) {
    return Marker::Dictionary;
}

void check(bool condition, const char* fault) {
    if (!condition)
        throw std::invalid_argument(std::string("AMF3: ") + fault);
}

class Writer {
public:
    explicit Writer(ByteWriter& output) : _output(output) {}

    void writeValue(const Value& value) {
        std::visit([this](auto content) { writeTyped(content); }, value.content());
    }

private:
    void writeTyped(Undefined) { writeMarker(Marker::Undefined); }
    void writeTyped(std::nullptr_t) { writeMarker(Marker::Null); }
    void writeTyped(bool value) { writeMarker(value ? Marker::True : Marker::False); }

    void writeTyped(std::int32_t value) {
        // 268435456 is the first positive integer to go out as a double, which loses nothing.
        if (value < -INTEGER_LIMIT || value >= INTEGER_LIMIT)
            return writeTyped(static_cast<double>(value));
        writeMarker(Marker::Integer);
        // Cuts the two's complement to 29 bits: -1 becomes 0x1FFFFFFF, from which a reader extends
        // the sign again.
        writeU29(static_cast<std::uint32_t>(value) & U29_MASK);
    }

    void writeTyped(double value) {
        writeMarker(Marker::Double);
        _output.writeDouble(value);
    }

    void writeTyped(std::string_view text) {
        writeMarker(Marker::String);
        writeString(text);
    }

    // A pointer would also convert to bool, but this template matches it exactly and is preferred.
    template <class Node>
    void writeTyped(const Node* node) {
        writeMarker(markerOf(*node));
        // Entered before the content is written, so a node that contains itself meets its own
        // entry and becomes a reference instead of endless recursion. Equal nodes at different
        // addresses are written separately.
        const auto [known, isNew] = _nodes.try_emplace(node, _nodes.size());
        if (!isNew)
            return writeU29(known->second << 1);
        check(++_depth <= MAX_DEPTH, "values are nested too deeply");
        writeNode(*node);
        --_depth;
    }

    void writeNode(const Date& date) {
        // A date has no length, so its header is just the inline bit, the byte 0x01.
        writeInline(0);
        _output.writeDouble(date.milliseconds);
    }

    void writeNode(const Xml& xml) { writeCounted(asBytes(xml.text)); }
    void writeNode(const Bytes& bytes) { writeCounted(bytes); }

    void writeNode(const Array& array) {
        writeInline(array.dense.size());
        writeMembers(array.associative);
        writeValues(array.dense);
    }

    void writeNode(const Object& object) {
        // A reader takes the number of sealed values from the traits alone, so a surplus or
        // missing one would shift all that follows.
        check(object.traits && object.sealed.size() == object.traits->sealedNames.size() &&
                  (object.traits->isDynamic || object.dynamic.empty()),
              "an object does not match its traits");
        writeTraits(*object.traits);
        writeValues(object.sealed);
        // Without the dynamic flag a reader expects no list here, not even the empty name that
        // ends one.
        if (object.traits->isDynamic)
            writeMembers(object.dynamic);
    }

    template <class Number>
    void writeNode(const NumberVector<Number>& vector) {
        writeInline(vector.items.size());
        _output.writeU8(vector.isFixed);
        for (const Number item : vector.items) {
            // Signed and unsigned items share one 32-bit form: -1 goes out as 0xFFFFFFFF.
            if constexpr (std::is_integral_v<Number>)
                _output.writeU32(static_cast<std::uint32_t>(item));
            else
                _output.writeDouble(item);
        }
    }

    void writeNode(const ObjectVector& vector) {
        writeInline(vector.items.size());
        _output.writeU8(vector.isFixed);
        writeString(vector.typeName);
        writeValues(vector.items);
    }

    void writeNode(const Dictionary& dictionary) {
        writeInline(dictionary.entries.size());
        _output.writeU8(dictionary.hasWeakKeys);
        for (const auto& [key, value] : dictionary.entries) {
            writeValue(key);
            writeValue(value);
        }
    }

    void writeTraits(const Traits& traits) {
        const auto known =
            std::ranges::find_if(_traits, [&](const Traits* other) { return *other == traits; });
        // Index 2 becomes 4 here and 9 in `writeInline`: bit 0 says that the object follows, the
        // clear bit 1 that its traits are a reference, and 9 >> 2 gives 2 again.
        if (known != _traits.end())
            return writeInline((known - _traits.begin()) << 1);
        _traits.push_back(&traits);
        // Two sealed names on a dynamic class give 2 << 3 | 4 | 1 = 21, written as 43 once
        // `writeInline` has added its bit.
        writeInline(traits.sealedNames.size() << TRAITS_FLAG_BITS | (traits.isDynamic ? TRAITS_DYNAMIC : 0) |
                    TRAITS_INLINE);
        writeString(traits.className);
        for (const std::string_view name : traits.sealedNames)
            writeString(name);
    }

    void writeValues(const std::vector<Value>& values) {
        for (const Value& value : values)
            writeValue(value);
    }

    void writeMembers(const std::vector<Member>& members) {
        for (const Member& member : members) {
            // A reader would take an empty name for the end of the list.
            check(!member.name.empty(), "a member has no name");
            writeString(member.name);
            writeValue(member.value);
        }
        writeString({});
    }

    void writeString(std::string_view text) {
        // The empty string gets no number, as in the reader; counting it would shift the
        // references to later strings.
        if (!text.empty()) {
            const auto [known, isNew] = _strings.try_emplace(text, _strings.size());
            if (!isNew)
                return writeU29(known->second << 1);
        }
        writeCounted(asBytes(text));
    }

    void writeCounted(ByteView bytes) {
        writeInline(bytes.size());
        _output.writeBytes(bytes);
    }

    void writeMarker(Marker marker) { _output.writeU8(static_cast<std::uint8_t>(marker)); }

    /// The header of something that follows in full; a reference has its lowest bit clear.
    void writeInline(std::size_t header) { writeU29(header << 1 | 1); }

    void writeU29(std::size_t value) {
        // `writeInline` has already shifted its header by one, so a plain length or count can
        // reach 2^28 - 1 at most.
        check(value <= U29_MASK, "a length does not fit into 29 bits");
        // Three groups of seven bits hold values below 2^21; from there on four bytes are needed,
        // the last with eight bits.
        const int lastBits = value >> 21 ? 8 : 7;
        for (int shift = lastBits + 14; shift >= lastBits; shift -= 7) {
            // Leading zero groups are skipped in the short forms: 200 becomes 0x81 0x48. The long
            // form needs all its bytes, because only a fourth byte is read with eight bits: 2^21
            // becomes 0x80 0xC0 0x80 0x00.
            if (value >> shift || lastBits == 8)
                _output.writeU8(static_cast<std::uint8_t>(value >> shift | 0x80));
        }
        _output.writeU8(static_cast<std::uint8_t>(value & ((1U << lastBits) - 1)));
    }

    ByteWriter& _output;
    // The keys are views of the caller's texts, which must stay unchanged until the value is
    // written.
    std::unordered_map<std::string_view, std::size_t> _strings;
    std::unordered_map<const void*, std::size_t> _nodes;
    std::vector<const Traits*> _traits;
    int _depth = 0;
};

}  // namespace

void write(ByteWriter& output, const Value& value) {
    Writer(output).writeValue(value);
}

}  // namespace engine::amf3
