/*
 * Merges a source file with the chain of files that it extends into one JSON object. read calls
 * itself for the parent first and then lays the file's own members over the result, by a rule that
 * depends on the key. Picture names are made into paths at each level, while the file that they
 * are relative to is still known.
 */
#include "bake/source/Extends.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "bake/source/SourceError.h"
#include "engine/keyframes/Field.h"

using namespace engine;

namespace bake {
namespace {

constexpr int MAX_ANCESTORS = 8;

// A name "../art/arm.svg" in "rigs/hero.json" gives "art/arm.svg". Checking for the file here lets
// the error point at the field that names it.
fs::path beside(const fs::path& file, const Field& name) {
    fs::path path = (file.parent_path() / name.text()).lexically_normal();
    if (!fs::is_regular_file(path))
        name.fail("there is no file " + path.string());
    return path;
}

Json picturePaths(const fs::path& file, const Field& pictures) {
    Json paths = Json::array();
    for (const Field& picture : pictures.oneOrMany())
        paths.push_back(beside(file, picture).string());
    return paths;
}

Json::iterator findBone(Json& bones, const std::string& name) {
    return std::find_if(bones.begin(), bones.end(), [&](const Json& bone) { return bone["name"] == name; });
}

/// A bone takes the place of its namesake, goes `behind` another, or else in front of all.
void overlayBones(Json& bones, const Field& own) {
    // Kept to tell a bone that may be replaced from one that this same file has already added,
    // which is an error.
    const Json inherited = bones;
    for (const Field& field : own.items()) {
        Json bone = field.json();
        auto namesake = findBone(bones, field["name"].text());
        auto isNamesake = [&](const Json& other) { return other == *namesake; };
        if (namesake != bones.end() && std::none_of(inherited.begin(), inherited.end(), isNamesake))
            field.fail("another bone has this name");

        // The list runs from back to front. With a, b, c inherited, a new b goes in before c,
        // where the old one stood, and a bone with a new name goes to the end.
        auto place = namesake == bones.end() ? namesake : bones.erase(namesake);
        if (auto behind = field.find("behind")) {
            // Searched after the erasing, which makes earlier iterators invalid and also stops a
            // bone from being put behind itself. A bone d behind b gives a, d, b, c.
            place = findBone(bones, behind->text());
            if (place == bones.end())
                behind->fail("there is no bone \"" + behind->text() + "\" so far");
            bone.erase("behind");
        }
        bones.insert(place, bone);
    }
}

Json read(const fs::path& file, Sources& sources, int depth) {
    const Json document = sources.readJson(file);
    return inFile(file, [&] {
        const Field own(document);
        Json merged = Json::object();
        if (auto parent = own.find("extends")) {
            // The first file has depth 0, so 8 ancestors are accepted and a ninth is refused;
            // without the limit a circle would recurse without end.
            if (depth == MAX_ANCESTORS)
                parent->fail("the files extend each other in a circle");
            merged = read(beside(file, *parent), sources, depth + 1);
            // Otherwise a file that extends a complete source would bake to the same output path.
            merged.erase("output");
        }
        for (const Field& member : own.members()) {
            const std::string& key = member.key();
            if (key == "picture") {
                merged[key] = picturePaths(file, member);
            } else if (key == "variants") {
                // Merged by name: a variant replaces its namesake's whole list, and the other
                // inherited variants stay. An empty object therefore removes nothing.
                for (const Field& variant : member.members())
                    merged[key][variant.key()] = picturePaths(file, variant);
            } else if (key == "bones") {
                // emplace leaves an inherited list as it is and adds an empty one only where there
                // is none.
                overlayBones(*merged.emplace(key, Json::array()).first, member);
            } else if (key == "animations" || key == "motions" || key == "symbols") {
                // A named entry is replaced as a whole, not merged member by member.
                for (const Field& named : member.members())
                    merged[key][named.key()] = named.json();
            } else if (key != "extends") {
                merged[key] = member.json();
            }
        }
        return merged;
    });
}

}  // namespace

Json readExtended(const fs::path& file, Sources& sources) {
    return read(file, sources, 0);
}

}  // namespace bake
