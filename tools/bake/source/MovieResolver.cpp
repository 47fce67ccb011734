#include "bake/source/MovieResolver.h"

#include <nlohmann/json.hpp>

using namespace engine;

namespace bake {

Json MovieResolver::resolve(const Field& source) {
    source.allowOnly({"output", "picture", "recolor", "motions", "root", "symbols"});
    MovieResolver resolver(source);
    Json symbols = Json::object();
    for (const Field& symbol : source.membersOf("symbols"))
        symbols[symbol.key()] = resolver.resolveTimeline(symbol);
    return {{"root", resolver.resolveTimeline(source["root"])}, {"symbols", symbols}};
}

Json MovieResolver::resolveTimeline(const Field& timeline) {
    Json resolved = timeline.json();
    std::vector<Field> children = timeline.itemsOf("children");
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i].find("tracks"))
            resolved["children"][i]["tracks"] = tracksOf(children[i], timeline);
    }
    return resolved;
}

Json MovieResolver::tracksOf(const Field& child, const Field& timeline) {
    return _tracks.resolve(child["tracks"], Json::object(),
                           [&](const std::string& name) { return lookUp(name, timeline); });
}

/// A child without a name of its own answers to that of its part or symbol.
std::optional<Json> MovieResolver::lookUp(const std::string& name, const Field& timeline) {
    for (const char* key : {"name", "part", "symbol"}) {
        for (const Field& child : timeline.itemsOf("children")) {
            if (child.textOr(key, "") == name && child.find("tracks"))
                return tracksOf(child, timeline);
        }
    }
    return std::nullopt;
}

}  // namespace bake
