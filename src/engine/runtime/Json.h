#pragma once

#include <nlohmann/json_fwd.hpp>

#include <stdexcept>
#include <string_view>

namespace engine {

/// Objects keep the order of their keys. Only code that builds or changes documents needs the heavy
/// <nlohmann/json.hpp>; readers take a `Record`.
using Json = nlohmann::ordered_json;

/// Data that is malformed, or not of the shape that its reader needs.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class JsonComments { Refuse, Skip };

/// Of a repeated key the last value counts. Throws `DataError` with line and column, also for nesting so
/// deep that copying the document could overflow the stack.
Json parseJson(std::string_view text, JsonComments comments = JsonComments::Refuse);

}  // namespace engine
