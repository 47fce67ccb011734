/*
 * Turns the source of a rig or movie into a description that the engine can read and the pictures
 * that it needs. load reads the source with what it extends, and resolve does the rest: it gathers
 * the drawings, has the resolver for a rig or a movie build the description, finds out which parts
 * that uses and rasterises those. isBase tells apart sources that are there to be extended.
 */
#include "bake/source/AnimationSource.h"

#include <algorithm>

#include <fmt/format.h>

#include "bake/picture/Drawings.h"
#include "bake/source/Extends.h"
#include "bake/source/MovieResolver.h"
#include "bake/source/RigResolver.h"
#include "bake/source/SourceError.h"
#include "engine/movie/MovieData.h"
#include "engine/skeleton/RigData.h"

using namespace engine;

namespace bake {
namespace {

std::string readOutput(const Field& source) {
    auto output = source.find("output");
    if (!output)
        return {};
    fs::path path = output->text();
    // Tested by whole path elements and before the path is normalised: "a/../b.swf" is refused
    // although it would stay inside, while "a..b.swf" passes.
    if (path.extension() != ".swf" || path.is_absolute() || std::count(path.begin(), path.end(), "..") > 0)
        output->fail("must be a path within the application folder that ends in .swf");
    return path.lexically_normal();
}

Drawings readDrawings(const Field& source, Sources& sources) {
    RasterStyle style{.softEdges = true};
    for (const Field& color : source.membersOf("recolor")) {
        std::optional<unsigned> original = parseColor(color.key());
        if (!original)
            color.fail("the key must be a colour written #RRGGBB");
        // The key is the colour as drawn, the value the one that replaces it. The map has to be
        // filled before the style is handed to Drawings.
        style.recolor[*original] = color.color();
    }
    Drawings drawings(style);
    for (const Field& picture : source.itemsOf("picture"))
        drawings.overlay(picture.text(), sources);
    for (const Field& variant : source.membersOf("variants")) {
        // VARIANT_MARK is reserved for Drawings, so a name must not contain it.
        if (variant.key().empty() || variant.key().find(Drawings::VARIANT_MARK) != std::string::npos)
            variant.fail(fmt::format("a variant needs a name without \"{}\"", Drawings::VARIANT_MARK));
        std::vector<fs::path> files;
        for (const Field& file : variant.items())
            files.emplace_back(file.text());
        drawings.addVariant(variant.key(), files, sources);
    }
    return drawings;
}

/// Reading the description as the game will also checks it.
std::vector<std::string> partsInUse(const AnimationSource& source) {
    const Field description(source.description);
    std::vector<Part> parts =
        source.isMovie() ? MovieData(description).parts() : RigData(description).parts();
    std::vector<std::string> names;
    names.reserve(parts.size());
    for (const Part& part : parts)
        names.push_back(part.name);
    return names;
}

AnimationSource resolve(const Field& source, Sources& sources) {
    Drawings drawings = readDrawings(source, sources);
    AnimationSource result{.output = readOutput(source)};
    if (auto fps = source.find("fps"))
        result.fps = fps->integer(1, 120);
    // The same key decides in isMovie later, but there it is looked up in the resolved
    // description.
    result.description = source.find("root") ? MovieResolver::resolve(source, drawings)
                                             : RigResolver::resolve(source, drawings);
    // From "ui/hero.swf" comes the name "hero"; a source without output gets an empty one.
    result.description["name"] = fs::path(result.output).stem().string();
    // The description cannot be read without its parts, yet the parts in use are known only once
    // it is read. So all drawings are offered first, with 0, 0 in place of origins that
    // rasterising has yet to give.
    Json offered = Json::object();
    for (const std::string& name : drawings.names())
        offered[name] = {0, 0};
    result.description["parts"] = offered;

    result.pictures = drawings.rasterise(partsInUse(result));
    // Takes the place of the offer: of the drawings arm, leg and hat, a rig that uses no hat keeps
    // arm and leg, now with their real origins.
    Json& parts = result.description["parts"] = Json::object();
    for (const Picture& picture : result.pictures)
        parts[picture.name] = {picture.origin.x, picture.origin.y};
    return result;
}

}  // namespace

// An inherited "output" does not count, since readExtended drops it: a file that extends a
// complete source but names no output itself is a base too.
bool AnimationSource::isBase(const fs::path& file, Sources& sources) {
    const Json source = readExtended(file, sources);
    if (source.contains("output"))
        return false;
    // Else a misspelt "output" would make a base of it, and its file would be missing without a word.
    inFile(file, [&] {
        Field(source).allowOnly({"output", "picture", "variants", "recolor", "motions", "fps", "bones",
                                 "animations", "root", "symbols"});
    });
    return true;
}

AnimationSource AnimationSource::load(const fs::path& file, Sources& sources) {
    const Json source = readExtended(file, sources);
    return inFile(file, [&] { return resolve(Field(source), sources); });
}

}  // namespace bake
