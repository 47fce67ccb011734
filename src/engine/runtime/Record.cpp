/*
 * Looks into JSON without owning it. A lookup gives another view, empty when the key or index is
 * not there, so lookups can be chained and only the final conversion complains. Conversions go
 * through `numberOf` and `textOf`, which leave a missing value or a wrong type to `reject`. A
 * fallback stands in for absent and null values alone, so a wrong type still throws.
 */
#include "engine/runtime/Record.h"

#include "engine/runtime/Geometry.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

/// `within` is the object that was asked for `key`; without a key, the value itself is at fault.
[[noreturn]] void reject(Record within, Record value, std::string_view key, std::string_view wanted) {
    // For the key "speed" holding a text this gives: "speed" is not a number but string. Null
    // takes the other branch and is missing.
    std::string message = key.empty() ? "a value" : '"' + std::string(key) + '"';
    message += value ? " is not " + std::string(wanted) + " but " + value.json()->type_name() : " is missing";
    throw DataError(message, key.empty() ? value.json() : within.json());
}

double numberOf(Record within, Record value, std::string_view key) {
    if (!value.isNumber())
        reject(within, value, key, "a number");
    return value.json()->get<double>();
}

const std::string& textOf(Record within, Record value, std::string_view key) {
    if (!value.isText())
        reject(within, value, key, "a text");
    return value.json()->get_ref<const std::string&>();
}

}  // namespace

Record::operator bool() const {
    return _value && !_value->is_null();
}
bool Record::isObject() const {
    return _value && _value->is_object();
}
bool Record::isList() const {
    return _value && _value->is_array();
}
bool Record::isText() const {
    return _value && _value->is_string();
}
bool Record::isNumber() const {
    return _value && _value->is_number();
}
bool Record::isFlag() const {
    return _value && _value->is_boolean();
}

bool Record::has(std::string_view key) const {
    // Compares the pointer instead of asking `operator bool`, which is false for null.
    return (*this)[key]._value != nullptr;
}

Record Record::operator[](std::string_view key) const {
    // Both loop variables are references into the object. A copy of `value` would leave the
    // returned view pointing at a dead local. The search takes time in proportion to the number of
    // members.
    if (isObject())
        for (const auto& [name, value] : _value->get_ref<const Json::object_t&>())
            if (name == key)
                return value;
    return {};
}

Record Record::at(std::size_t index) const {
    // The bound is checked first, because indexing a constant JSON list past its end is undefined.
    return isList() && index < size() ? Record((*_value)[index]) : Record();
}

std::size_t Record::size() const {
    return isList() || isObject() ? _value->size() : 0;
}

std::vector<Record> Record::items() const {
    if (!*this)
        return {};
    if (!isList())
        reject(*this, *this, {}, "a list");
    return {_value->begin(), _value->end()};
}

std::vector<Record::Member> Record::members() const {
    std::vector<Member> members;
    if (!*this)
        return members;
    if (!isObject())
        reject(*this, *this, {}, "an object");
    // Each `Member` refers to the key inside the object, so it lasts no longer than the object's
    // entry.
    for (const auto& [name, value] : _value->get_ref<const Json::object_t&>())
        members.push_back({name, value});
    return members;
}

double Record::number() const {
    return numberOf(*this, *this, {});
}

const std::string& Record::text() const {
    return textOf(*this, *this, {});
}

bool Record::truthy() const {
    if (isFlag())
        return _value->get<bool>();
    if (isNumber())
        return number() != 0;
    // A list or an object is true even when it is empty, and so is the text "0".
    return isText() ? !text().empty() : static_cast<bool>(*this);
}

std::string Record::toText() const {
    if (!*this)
        return {};
    // Text comes without quotes, so the text "5" and the number 5 give the same. Invalid UTF-8
    // inside other values is replaced, where the default would throw.
    return isText() ? text() : _value->dump(-1, ' ', false, Json::error_handler_t::replace);
}

double Record::number(std::string_view key) const {
    return numberOf(*this, (*this)[key], key);
}

double Record::number(std::string_view key, double fallback) const {
    const Record value = (*this)[key];
    return value ? numberOf(*this, value, key) : fallback;
}

int Record::integer(std::string_view key) const {
    return toInt(number(key));
}

int Record::integer(std::string_view key, int fallback) const {
    return toInt(number(key, fallback));
}

const std::string& Record::text(std::string_view key) const {
    return textOf(*this, (*this)[key], key);
}

std::string Record::text(std::string_view key, std::string_view fallback) const {
    const Record value = (*this)[key];
    // Returns a copy, unlike the overload without a fallback, because the fallback may not outlive
    // the call.
    return value ? textOf(*this, value, key) : std::string(fallback);
}

}  // namespace engine
