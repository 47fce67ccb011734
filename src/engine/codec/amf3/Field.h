#pragma once

#include "engine/codec/amf3/Value.h"

namespace engine::amf3 {

/// A value with the name it was found under, for readers that know what must be there: a value of another
/// type throws a DecodeError with that name. It takes alike the containers that writers use for one purpose.
class Field {
public:
    Field(std::string_view name, Value value) : _name(name), _value(value) {}

    std::string_view name() const { return _name; }
    bool isNothing() const { return _value.isNothing(); }

    /// Finite.
    double number() const;
    std::string_view text() const;
    bool boolean() const;

    /// All entries of an object, array, vector of objects or dictionary: what a walk over it costs. Else 0.
    std::size_t size() const;

    /// The entries of a vector of objects, or of an array without holes.
    std::span<const Value> items() const;

    /// A member of an object, a text key of a dictionary or an associative entry of an array; undefined if
    /// absent.
    Field operator[](std::string_view name) const;
    /// All that `operator[]` can find, in their order.
    std::vector<Field> members() const;

    /// The entries of an array with their indices, whether they came as dense or as associative ones.
    std::vector<std::pair<std::size_t, Field>> sparseItems() const;

private:
    template <class Visit>
    void forEachMember(Visit visit) const;
    [[noreturn]] void fail(const char* expected) const;

    std::string_view _name;
    Value _value;
};

}  // namespace engine::amf3
