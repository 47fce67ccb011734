/*
 * Turns text into JSON with nlohmann's parser, reporting its failures as `DataError`, and finds
 * the path of a value by its address.
 */
#include "engine/runtime/Json.h"

#include <nlohmann/json.hpp>

namespace engine {

Json parseJson(std::string_view text, JsonComments comments) {
    constexpr int MAX_DEPTH = 64;
    // A `DataError` thrown in here is no `Json::exception`, so it passes the handler below
    // unchanged.
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > MAX_DEPTH)
            throw DataError("JSON is nested too deeply");
        return true;
    };
    try {
        return Json::parse(text, limitDepth, true, comments == JsonComments::Skip);
    } catch (const Json::exception& error) {
        // Drops the library's "[json.exception.parse_error.101] ".
        const std::string_view message = error.what();
        throw DataError(std::string(message.substr(message.find("] ") + 2)));
    }
}

std::optional<std::string> keyPath(const Json& root, const Json* place) {
    // Addresses are compared, not contents: an equal value elsewhere does not match, nor does a
    // copy.
    if (&root == place)
        return std::string();
    const auto below = [](const std::string& step, std::optional<std::string> rest) {
        // An empty rest means that the child is the place itself. For the 5 in {"a": [5]} the
        // steps join as "0", then "a/0".
        return rest ? std::optional(rest->empty() ? step : step + '/' + *rest) : std::nullopt;
    };
    if (root.is_object())
        for (const auto& [key, value] : root.items())
            if (auto path = below(key, keyPath(value, place)))
                return path;
    if (root.is_array())
        for (std::size_t i = 0; i < root.size(); ++i)
            if (auto path = below(std::to_string(i), keyPath(root[i], place)))
                return path;
    return std::nullopt;
}

}  // namespace engine
