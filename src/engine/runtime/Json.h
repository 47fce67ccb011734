#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// Objects keep the order of their keys. Only code that builds or changes documents needs the heavy
/// <nlohmann/json.hpp>; readers take a `Record`.
using Json = nlohmann::ordered_json;

/// Data that is malformed, or not of the shape that its reader needs.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    /// `place` is the value at fault, or the object that lacks a key or holds a wrong one.
    DataError(const std::string& message, const Json* place) : std::runtime_error(message), _place(place) {}

    /// Null when the error does not come from a decoded document.
    const Json* place() const { return _place; }

private:
    const Json* _place = nullptr;
};

/// Where `place` lies within `root`, as "params/common/hero" ("" for the root itself); nothing when it lies
/// elsewhere. It walks the whole document, so it is meant for the reports of errors.
std::optional<std::string> keyPath(const Json& root, const Json* place);

enum class JsonComments { Refuse, Skip };

/// Of a repeated key the last value counts. Throws `DataError` with line and column, also for nesting so
/// deep that copying the document could overflow the stack.
Json parseJson(std::string_view text, JsonComments comments = JsonComments::Refuse);

}  // namespace engine
