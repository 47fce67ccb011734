/*
 * Checked access to decoded values for code that expects a certain shape. The getters look at the
 * type the wrapped value really has, and a mismatch ends in `fail`, which puts the field's name
 * into the error. Lookup by name and listing share one walk, `forEachMember`, so both see the same
 * members in the same order. Fields hold only views and pointers, so the graph and the names must
 * outlive them.
 */
#include "engine/codec/amf3/Field.h"

#include "engine/codec/DecodeError.h"

#include <charconv>
#include <cmath>

namespace engine::amf3 {
namespace {

// The whole key has to be a decimal number: "12" gives 12, while "", "12a", "-1" and a number too
// large for size_t give nothing.
std::optional<std::size_t> parseIndex(std::string_view key) {
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
    return error == std::errc() && end == key.data() + key.size() ? std::optional(index) : std::nullopt;
}

}  // namespace

double Field::number() const {
    const auto number = _value.number();
    // A decoded double may be NaN or infinite; an integer passes as it is.
    if (!number || !std::isfinite(*number))
        fail("a finite number");
    return *number;
}

std::string_view Field::text() const {
    const auto text = _value.text();
    if (!text)
        fail("a text");
    return *text;
}

bool Field::boolean() const {
    const auto boolean = _value.boolean();
    if (!boolean)
        fail("true or false");
    return *boolean;
}

std::size_t Field::size() const {
    if (const auto* dictionary = _value.node<Dictionary>())
        return dictionary->entries.size();
    if (const auto* object = _value.node<Object>())
        return object->sealed.size() + object->dynamic.size();
    if (const auto* array = _value.node<Array>())
        return array->dense.size() + array->associative.size();
    const auto* vector = _value.node<ObjectVector>();
    return vector ? vector->items.size() : 0;
}

std::span<const Value> Field::items() const {
    if (const auto* vector = _value.node<ObjectVector>())
        return vector->items;
    // One associative entry is enough to refuse the array, since returning the dense part alone
    // would silently drop it.
    const auto* array = _value.node<Array>();
    if (!array || !array->associative.empty())
        fail("a list");
    return array->dense;
}

template <class Visit>
void Field::forEachMember(Visit visit) const {
    if (const auto* dictionary = _value.node<Dictionary>()) {
        for (const auto& [key, value] : dictionary->entries) {
            // Keys of other types, such as numbers, are skipped here although `size` counts them.
            if (const auto name = key.text())
                visit(*name, value);
        }
    } else if (const auto* object = _value.node<Object>()) {
        // Names and values lie in two lists that are matched by index, so there must be a name for
        // each sealed value.
        for (std::size_t index = 0; index < object->sealed.size(); ++index)
            visit(object->traits->sealedNames[index], object->sealed[index]);
        for (const Member& member : object->dynamic)
            visit(member.name, member.value);
    } else if (const auto* array = _value.node<Array>()) {
        for (const Member& member : array->associative)
            visit(member.name, member.value);
    } else {
        fail("a record");
    }
}

Field Field::operator[](std::string_view name) const {
    // Starts out undefined under the requested name, so that a getter called on an absent member
    // can still say which one was expected. The walk does not stop at a match: of duplicate names
    // the last wins.
    Field found(name, {});
    forEachMember([&](std::string_view key, const Value& value) {
        if (key == name)
            found = {key, value};
    });
    return found;
}

std::vector<Field> Field::members() const {
    std::vector<Field> members;
    forEachMember([&](std::string_view key, const Value& value) { members.emplace_back(key, value); });
    return members;
}

std::vector<std::pair<std::size_t, Field>> Field::sparseItems() const {
    const auto* array = _value.node<Array>();
    if (!array)
        fail("an array");
    std::vector<std::pair<std::size_t, Field>> items;
    // Null and undefined entries are left out, so indices may have gaps. Items carry the array's
    // own name for their errors.
    const auto add = [&](std::optional<std::size_t> index, const Value& value) {
        if (index && !value.isNothing())
            items.emplace_back(*index, Field(_name, value));
    };
    for (std::size_t index = 0; index < array->dense.size(); ++index)
        add(index, array->dense[index]);
    for (const Member& member : array->associative)
        add(parseIndex(member.name), member.value);
    return items;
}

void Field::fail(const char* expected) const {
    throw DecodeError('"' + std::string(_name) + "\" must be " + expected);
}

}  // namespace engine::amf3
