#pragma once

#include "engine/codec/Bytes.h"

#include <concepts>
#include <optional>
#include <string>
#include <variant>

namespace engine::amf3 {

struct Undefined {};
struct Date;
struct Xml;
struct Array;
struct Object;
struct ObjectVector;
struct Dictionary;
template <class Number>
struct NumberVector;
using IntVector = NumberVector<std::int32_t>;
using UintVector = NumberVector<std::uint32_t>;
using DoubleVector = NumberVector<double>;

/// One AMF3 value. It owns nothing: texts and nodes lie elsewhere, as a rule in a `Heap`. So values are cheap
/// to copy, and a graph may share nodes or contain itself, as the format allows.
class Value {
public:
    using Variant =
        std::variant<Undefined, std::nullptr_t, bool, std::int32_t, double, std::string_view, const Date*,
                     const Xml*, const Bytes*, const Array*, const Object*, const IntVector*,
                     const UintVector*, const DoubleVector*, const ObjectVector*, const Dictionary*>;

    Value() = default;
    template <std::convertible_to<Variant> T>
    Value(T content) : _content(content) {}
    /// A value would outlive a temporary text.
    Value(std::string&&) = delete;
    Value(const std::string& text) : _content(std::string_view(text)) {}
    Value(const char* text) : _content(std::string_view(text)) {}

    const Variant& content() const { return _content; }

    /// Null or undefined.
    bool isNothing() const;
    /// An integer or a double.
    std::optional<double> number() const;
    std::optional<std::string_view> text() const;
    std::optional<bool> boolean() const;

    /// The node, or null when the value is of another type.
    template <class Node>
    const Node* node() const {
        const auto* found = std::get_if<const Node*>(&_content);
        return found ? *found : nullptr;
    }

private:
    Variant _content;
};

struct Member {
    std::string_view name;
    Value value;
};

struct Date {
    /// Since 1970, UTC.
    double milliseconds = 0;
};

struct Xml {
    std::string_view text;
    /// The format's older type, "XML document".
    bool isDocument = false;
};

/// An array with holes keeps the entries after its first hole as associative ones, under their decimal index.
struct Array {
    std::vector<Value> dense;
    std::vector<Member> associative;
};

struct Traits {
    /// The class alias; empty for an anonymous object.
    std::string_view className;
    std::vector<std::string_view> sealedNames;
    bool isDynamic = false;

    bool operator==(const Traits&) const = default;
};

struct Object {
    const Traits* traits = nullptr;
    /// One for each of the traits' sealed names.
    std::vector<Value> sealed;
    std::vector<Member> dynamic;
};

template <class Number>
struct NumberVector {
    std::vector<Number> items;
    bool isFixed = false;
};

struct ObjectVector {
    std::string_view typeName;
    std::vector<Value> items;
    bool isFixed = false;
};

struct Dictionary {
    std::vector<std::pair<Value, Value>> entries;
    bool hasWeakKeys = false;
};

}  // namespace engine::amf3
