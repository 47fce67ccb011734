#pragma once

#include "engine/runtime/Json.h"

#include <string>
#include <vector>

namespace engine {

/// A read-only view of a JSON value that may be absent: `params["hero"].number("speed")`.
/// A value of the wrong type throws a `DataError` that names the key; null counts as absent.
/// Like an iterator it does not own its value, and is spoilt when the object or list around that grows.
class Record {
public:
    struct Member;

    Record() = default;
    Record(const Json& value) : _value(&value) {}
    Record(Json&&) = delete;

    explicit operator bool() const;
    bool isObject() const;
    bool isList() const;
    bool isText() const;
    bool isNumber() const;
    bool isFlag() const;

    /// Whether this is an object with that key, even one that holds null.
    bool has(std::string_view key) const;
    /// Absent for a missing key, and for anything but an object.
    Record operator[](std::string_view key) const;
    /// Absent past the end, and for anything but a list.
    Record at(std::size_t index) const;
    /// Of a list or an object, else 0.
    std::size_t size() const;
    /// The entries of a list and the members of an object, in order; none of an absent value.
    std::vector<Record> items() const;
    std::vector<Member> members() const;

    double number() const;
    const std::string& text() const;
    /// False for absent, false, 0 and "".
    bool truthy() const;
    /// A text as it is, anything else as JSON; "" when absent.
    std::string toText() const;

    double number(std::string_view key) const;
    double number(std::string_view key, double fallback) const;
    /// With the fraction dropped.
    int integer(std::string_view key) const;
    int integer(std::string_view key, int fallback) const;
    const std::string& text(std::string_view key) const;
    std::string text(std::string_view key, std::string_view fallback) const;

    /// Null when absent.
    const Json* json() const { return _value; }

private:
    const Json* _value = nullptr;
};

struct Record::Member {
    const std::string& key;
    Record value;
};

}  // namespace engine
