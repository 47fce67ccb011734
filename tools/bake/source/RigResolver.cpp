/*
 * Merges each animation with its bases, spells out the tracks of its bones, and gives bones the
 * pictures of their names. resolveAnimation merges the settings and gathers the bone names, then
 * has tracksOf work out each bone's tracks afresh from the source. tracksOf, inheritedTracksOf and
 * lookUp call one another through bases and references, and the set of open entries in the shared
 * TrackResolver keeps them from going round for ever.
 */
#include "bake/source/RigResolver.h"

#include <nlohmann/json.hpp>

#include "bake/picture/Drawings.h"

using namespace engine;

namespace bake {
namespace {

Json bonesWithParts(const Field& bones, Drawings& pictures) {
    Json resolved = Json::array();
    for (const Field& bone : bones.items()) {
        resolved.push_back(bone.json());
        const Field name = bone["name"];
        // Asked before the skip below, so that the mark in a bone's name is checked even when the
        // bone has a part or rect of its own.
        const std::optional<std::string> variant = pictures.variantAskedBy(name.text(), name);
        if (bone.find("part") || bone.find("rect"))
            continue;
        if (std::optional<std::string> part = pictures.find(name.text()))
            resolved.back()["part"] = *part;
        else if (variant)
            name.fail("there is no picture \"" +
                      name.text().substr(0, name.text().rfind(Drawings::VARIANT_MARK)) + "\" to draw in it");
    }
    return resolved;
}

}  // namespace

Json RigResolver::resolve(const Field& source, Drawings& pictures) {
    source.allowOnly({"output", "picture", "variants", "recolor", "fps", "bones", "motions", "animations"});
    RigResolver resolver(source);
    Json animations = Json::object();
    for (const Field& animation : source.membersOf("animations")) {
        // An animation whose name starts with "_" is not put out, yet others can still name it as
        // a base or in a reference, as those read the source.
        if (!animation.key().starts_with('_'))
            animations[animation.key()] = resolver.resolveAnimation(animation);
    }
    return {{"bones", bonesWithParts(source["bones"], pictures)}, {"animations", animations}};
}

Json RigResolver::resolveAnimation(const Field& animation) {
    animation.allowOnly({"base", "duration", "loop", "labels", "tracks"});
    Json resolved{{"tracks", Json::object()}};
    for (const Field& base : basesOf(animation)) {
        TrackResolver::Visit visit(_tracks, animation);
        Json inherited = resolveAnimation(base);
        // Labels are not inherited, while duration and loop do come down from a base. Where two
        // bases state the same setting, the later one wins.
        inherited.erase("labels");
        resolved.update(inherited, true);
    }
    resolved.update(animation.json(), true);
    resolved.erase("base");

    // Only the bone names of the merged tracks matter, as their values are replaced here. A name
    // got there through the animation or one of its bases, so tracksOf has something to return.
    for (const auto& [bone, tracks] : resolved["tracks"].items())
        tracks = tracksOf(animation, bone).value();
    return resolved;
}

std::vector<Field> RigResolver::basesOf(const Field& animation) const {
    std::vector<Field> bases;
    auto names = animation.find("base");
    for (const Field& name : names ? names->oneOrMany() : std::vector<Field>()) {
        auto base = _source["animations"].find(name.text());
        if (!base)
            name.fail("there is no animation \"" + name.text() + "\"");
        bases.push_back(*base);
    }
    return bases;
}

std::optional<Json> RigResolver::tracksOf(const Field& animation, const std::string& bone) {
    std::optional<Json> inherited = inheritedTracksOf(animation, bone);
    auto tracks = animation.find("tracks");
    auto entry = tracks ? tracks->find(bone) : std::nullopt;
    if (!entry)
        return inherited;
    return _tracks.resolve(*entry, inherited.value_or(Json::object()), [&](const std::string& reference) {
        // A bone that refers to its own name means what it inherits. Looking it up in this
        // animation would lead back to the same entry and fail.
        return reference == bone ? inherited : lookUp(animation, reference);
    });
}

std::optional<Json> RigResolver::inheritedTracksOf(const Field& animation, const std::string& bone) {
    std::optional<Json> inherited;
    for (const Field& base : basesOf(animation)) {
        TrackResolver::Visit visit(_tracks, animation["base"]);
        std::optional<Json> layer = tracksOf(base, bone);
        if (layer && inherited)
            inherited->update(*layer);
        else if (layer)
            inherited = layer;
    }
    return inherited;
}

/// `reference` is "bone" or "animation:bone".
std::optional<Json> RigResolver::lookUp(const Field& animation, const std::string& reference) {
    std::size_t colon = reference.find(':');
    if (colon == std::string::npos)
        return tracksOf(animation, reference);
    auto other = _source["animations"].find(reference.substr(0, colon));
    // An unknown animation gives nothing, which TrackResolver::follow then reports at the
    // reference.
    return other ? tracksOf(*other, reference.substr(colon + 1)) : std::nullopt;
}

}  // namespace bake
