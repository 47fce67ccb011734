#include "engine/runtime/Json.h"

#include <nlohmann/json.hpp>

namespace engine {

Json parseJson(std::string_view text, JsonComments comments) {
    constexpr int MAX_DEPTH = 64;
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

}  // namespace engine
