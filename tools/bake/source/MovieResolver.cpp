/*
 * Resolves a movie source's symbols and then its root into a fresh JSON tree, timeline by
 * timeline. Each timeline is copied, its children's tracks are spelled out by TrackResolver, and a
 * child drawn in a variant then has its part, symbol and part keys renamed. Renaming a symbol can
 * resolve another timeline into the shared symbol table, so the walk is recursive and the table
 * grows while it runs.
 */
#include "bake/source/MovieResolver.h"

#include <sstream>

#include <nlohmann/json.hpp>

#include "bake/picture/Drawings.h"

using namespace engine;

namespace bake {

Json MovieResolver::resolve(const Field& source, Drawings& pictures) {
    source.allowOnly({"output", "picture", "variants", "recolor", "motions", "root", "symbols"});
    Json symbols = Json::object();
    MovieResolver resolver(source, pictures, symbols);
    for (const Field& symbol : source.membersOf("symbols")) {
        // A marked symbol is not resolved here. symbolIn takes it up when a child drawn in that
        // variant needs it, so one that no child needs is left out of the result.
        if (!pictures.variantAskedBy(symbol.key(), symbol))
            symbols[symbol.key()] = resolver.resolveTimeline(symbol, "");
    }
    Json root = resolver.resolveTimeline(source["root"], "");
    return {{"root", std::move(root)}, {"symbols", std::move(symbols)}};
}

Json MovieResolver::resolveTimeline(const Field& timeline, const std::string& variant) {
    Json resolved = timeline.json();
    std::vector<Field> children = timeline.itemsOf("children");
    for (std::size_t i = 0; i < children.size(); ++i) {
        Json& child = resolved["children"][i];
        // Comes before drawIn, which rewrites the part keys of the resolved tracks, not those of
        // the source.
        if (children[i].find("tracks"))
            child["tracks"] = tracksOf(children[i], timeline);
        const std::optional<Field> name = children[i].find("name");
        // The child's own mark wins over the variant handed down. An empty variant means that
        // names stay as they are.
        const std::string drawnIn =
            (name ? _pictures.variantAskedBy(name->text(), *name) : std::nullopt).value_or(variant);
        if (!drawnIn.empty())
            drawIn(drawnIn, children[i], child);
    }
    return resolved;
}

Json MovieResolver::tracksOf(const Field& child, const Field& timeline) {
    return _tracks.resolve(child["tracks"], Json::object(),
                           [&](const std::string& name) { return lookUp(name, timeline); });
}

/// A child without a name of its own answers to that of its part or symbol.
std::optional<Json> MovieResolver::lookUp(const std::string& name, const Field& timeline) {
    // The key is the outer loop, so a child named "wheel" anywhere in the timeline is preferred to
    // an earlier one that merely shows the part "wheel".
    for (const char* key : {"name", "part", "symbol"}) {
        for (const Field& child : timeline.itemsOf("children")) {
            if (child.textOr(key, "") == name && child.find("tracks"))
                return tracksOf(child, timeline);
        }
    }
    return std::nullopt;
}

void MovieResolver::drawIn(const std::string& variant, const Field& child, Json& resolved) {
    if (child.find("part"))
        resolved["part"] = partIn(child["part"].text(), variant);
    if (child.find("symbol"))
        resolved["symbol"] = symbolIn(child["symbol"].text(), variant);
    if (!resolved.contains("tracks") || !resolved["tracks"].contains("part"))
        return;
    // Keys are "time:part" or "time:part:ease".
    Json& track = resolved["tracks"]["part"];
    Json& keys = track.is_object() ? track["keys"] : track;
    std::istringstream in(keys.get<std::string>());
    std::string changed;
    for (std::string key; in >> key;) {
        // For "5:wheel:in" start is 2 and end is 7, which keeps "5:" and ":in" around the new
        // name. For "5:wheel" no second colon is found and end becomes the size, also 7.
        const std::size_t start = key.find(':') + 1;
        const std::size_t end = std::min(key.find(':', start), key.size());
        const std::string part = key.substr(start, end - start);
        changed +=
            (changed.empty() ? "" : " ") + key.substr(0, start) + partIn(part, variant) + key.substr(end);
    }
    keys = changed;
}

/// A name that no picture has is left for the description's check to report.
std::string MovieResolver::partIn(const std::string& part, const std::string& variant) {
    return _pictures.nameIn(part, variant).value_or(part);
}

std::string MovieResolver::symbolIn(const std::string& symbol, const std::string& variant) {
    const std::string name = symbol + Drawings::VARIANT_MARK + variant;
    if (_symbols.contains(name))
        return name;
    const auto symbols = _source.find("symbols");
    const auto own = symbols ? symbols->find(name) : std::nullopt;
    const auto copied = own ? own : symbols ? symbols->find(symbol) : std::nullopt;
    if (!copied)
        return symbol;
    // The empty entry goes in before the recursion, so that a symbol which contains itself finds
    // the name taken and the walk ends.
    _symbols[name] = Json::object();  // a symbol within itself is refused by the description's check
    _symbols[name] = resolveTimeline(*copied, variant);
    return name;
}

}  // namespace bake
