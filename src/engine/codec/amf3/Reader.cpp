/*
 * Decodes one AMF3 value from a stream of bytes into nodes on a heap. A marker byte selects the
 * type; simple values follow it directly, the others begin with a header whose lowest bit tells
 * content from a reference. Strings, nodes and traits each have a table that grows in reading
 * order, and a reference is an index into one of them. An entry added too early, too late or twice
 * would therefore shift the meaning of later references. The tables live for one call of `read`.
 */
#include "engine/codec/amf3/Reader.h"

#include "engine/codec/DecodeError.h"
#include "engine/codec/amf3/Marker.h"

#include <algorithm>

namespace engine::amf3 {
namespace {

/// Counts are believed only this far before their items have been read: nested ones can all claim the same
/// bytes.
constexpr std::size_t MAX_RESERVED = 64;

template <class T>
const T& lookUp(const std::vector<T>& table, std::uint32_t index, const char* kind) {
    // The index comes straight from the input: with three entries only 0 to 2 can be looked up.
    if (index >= table.size())
        throw DecodeError(std::string("AMF3: reference to an unknown ") + kind);
    return table[index];
}

class Reader {
public:
    Reader(ByteReader& input, Heap& heap) : _input(input), _heap(heap) {}

    Value readValue() {
        const auto marker = static_cast<Marker>(_input.readU8());
        switch (marker) {
        case Marker::Undefined: return {};
        case Marker::Null: return nullptr;
        case Marker::False: return false;
        case Marker::True: return true;
        // Extends the sign of a 29-bit number: the left shift brings bit 28 to the top, and the
        // signed shift back copies it down. So 0x1FFFFFFF becomes 0xFFFFFFF8, which is -8, and
        // then -1.
        case Marker::Integer: return static_cast<std::int32_t>(readU29() << 3) >> 3;
        case Marker::Double: return _input.readDouble();
        case Marker::String: return readString();
        default: return readNodeOrReference(marker);
        }
    }

private:
    Value readNodeOrReference(Marker marker) {
        // Any byte can arrive here through the cast. Refusing the unknown ones now leaves only
        // Dictionary for the default case of `readNode`.
        if (marker > Marker::Dictionary)
            throw DecodeError("AMF3: unknown type " + std::to_string(static_cast<int>(marker)));
        // A header of 6 refers to node 3, while 7 announces content with a count or length of 3.
        const std::uint32_t header = readU29();
        if (!(header & 1))
            return lookUp(_nodes, header >> 1, "object");
        // Counts the nodes that are open at the moment. A throw leaves it raised, which does no
        // harm because the reader ends with it.
        if (++_depth > MAX_DEPTH)
            throw DecodeError("AMF3: values are nested too deeply");
        const Value node = readNode(marker, header >> 1);
        --_depth;
        return node;
    }

    Value readNode(Marker marker, std::uint32_t header) {
        switch (marker) {
        case Marker::Date: return addNode(Date{_input.readDouble()});
        case Marker::Xml:
        // XML text takes a place among the nodes but none in the string table, hence `readText`
        // and not `readString`.
        case Marker::XmlDocument: return addNode(Xml{readText(header), marker == Marker::XmlDocument});
        case Marker::ByteArray: return addNode(toBytes(_input.readBytes(header)));
        case Marker::Array: return readArray(header);
        case Marker::Object: return readObject(header);
        case Marker::IntVector: return readNumberVector(header, &ByteReader::readI32);
        case Marker::UintVector: return readNumberVector(header, &ByteReader::readU32);
        case Marker::DoubleVector: return readNumberVector(header, &ByteReader::readDouble);
        case Marker::ObjectVector: return readObjectVector(header);
        default: return readDictionary(header);
        }
    }

    /// A node gets its number before its content is read, which may refer back to it.
    template <class Node>
    Node* addNode(Node node = {}) {
        Node* added = _heap.add(std::move(node));
        _nodes.emplace_back(added);
        return added;
    }

    /// Seven bits from each of up to three bytes whose top bit says "more", then all eight of a fourth.
    std::uint32_t readU29() {
        std::uint32_t value = 0;
        for (int count = 0; count < 3; ++count) {
            const std::uint8_t byte = _input.readU8();
            // The higher bits come first: 0x81 0x48 gives 1, then 1 << 7 | 72 = 200.
            value = value << 7 | (byte & 0x7F);
            if (!(byte & 0x80))
                return value;
        }
        return value << 8 | _input.readU8();
    }

    // Copies the text to the heap, so that the view does not depend on the input's buffer.
    std::string_view readText(std::size_t size) { return _heap.keep(asText(_input.readBytes(size))); }

    std::string_view readString() {
        const std::uint32_t header = readU29();
        if (!(header & 1))
            return lookUp(_strings, header >> 1, "string");
        if (header == 1)
            return {};  // the empty string takes no place in the table
        return _strings.emplace_back(readText(header >> 1));
    }

    template <class Item, class ReadItem>
    void readItems(std::vector<Item>& items, std::size_t count, ReadItem readItem) {
        // An item takes at least one byte, be it a value, a name or a number, so `count` is the
        // least that must still follow.
        _input.require(count);
        items.reserve(std::min(count, MAX_RESERVED));
        while (items.size() < count)
            items.push_back(readItem());
    }

    void readValues(std::vector<Value>& values, std::size_t count) {
        readItems(values, count, [this] { return readValue(); });
    }

    void readMembers(std::vector<Member>& members) {
        // An empty name ends the list, so a list without members is the single byte 0x01.
        for (auto name = readString(); !name.empty(); name = readString())
            members.push_back({name, readValue()});
    }

    Value readArray(std::uint32_t denseCount) {
        // Added before its entries are read, so that they may refer to the array itself. The
        // associative entries come first in the stream, though the count of the dense ones
        // precedes them.
        auto* array = addNode<Array>();
        readMembers(array->associative);
        readValues(array->dense, denseCount);
        return array;
    }

    const Traits* readTraits(std::uint32_t header) {
        // The reference bit is already gone from this header. A byte 0x0B on the wire arrives as
        // 5: inline (1) and dynamic (4), with 5 >> 3 = 0 sealed names. Without the inline bit the
        // rest is an index into the traits table.
        if (!(header & TRAITS_INLINE))
            return lookUp(_traits, header >> 1, "class");
        auto* traits = _heap.add(Traits{readString(), {}, (header & TRAITS_DYNAMIC) != 0});
        if (header & TRAITS_EXTERNALIZABLE)
            throw DecodeError("AMF3: cannot read the externalizable class " + std::string(traits->className));
        readItems(traits->sealedNames, header >> TRAITS_FLAG_BITS, [this] { return readString(); });
        return _traits.emplace_back(traits);
    }

    Value readObject(std::uint32_t header) {
        // The traits are read before the object gets its number. They contain only strings, so no
        // nested node can take that number first.
        auto* object = addNode(Object{readTraits(header)});
        // The stream gives no count for the sealed values; it follows from the traits, which may
        // have come with an earlier object.
        readValues(object->sealed, object->traits->sealedNames.size());
        if (object->traits->isDynamic)
            readMembers(object->dynamic);
        return object;
    }

    template <class Number>
    Value readNumberVector(std::uint32_t count, Number (ByteReader::*readNumber)()) {
        auto* vector = addNode<NumberVector<Number>>();
        vector->isFixed = _input.readU8() != 0;
        readItems(vector->items, count, [&] { return (_input.*readNumber)(); });
        return vector;
    }

    Value readObjectVector(std::uint32_t count) {
        auto* vector = addNode<ObjectVector>();
        vector->isFixed = _input.readU8() != 0;
        vector->typeName = readString();
        readValues(vector->items, count);
        return vector;
    }

    Value readDictionary(std::uint32_t count) {
        auto* dictionary = addNode<Dictionary>();
        dictionary->hasWeakKeys = _input.readU8() != 0;
        // Braces make the two reads run from left to right, key first. As arguments in parentheses
        // their order would be unspecified.
        readItems(dictionary->entries, count, [this] { return std::pair{readValue(), readValue()}; });
        return dictionary;
    }

    ByteReader& _input;
    Heap& _heap;
    std::vector<std::string_view> _strings;
    std::vector<Value> _nodes;
    std::vector<const Traits*> _traits;
    int _depth = 0;
};

}  // namespace

Value read(ByteReader& input, Heap& heap) {
    return Reader(input, heap).readValue();
}

}  // namespace engine::amf3
