/*
 * Lays an entry's tracks over those below it, after following names to motions or, through the
 * caller's lookup, to other bones or children. Following a motion leads back into resolve, and a
 * lookup may do so too, so each entry is marked as open while it is worked on. Timing stated for a
 * whole entry is handed to its single tracks before they are laid over.
 */
#include "bake/source/TrackResolver.h"

#include <nlohmann/json.hpp>

using namespace engine;

namespace bake {
namespace {

void handTimingToTracks(const Field& entry, Json& tracks) {
    for (const char* key : {"repeat", "shift"}) {
        auto timing = entry.find(key);
        if (!timing)
            continue;
        for (Json& track : tracks) {
            // A null tells resolve to remove the track below, so it must stay null.
            if (track.is_null())
                continue;
            if (!track.is_object())
                track = Json{{"keys", track}};
            track[key] = timing->number();
        }
    }
}

}  // namespace

TrackResolver::Visit::Visit(TrackResolver& resolver, const Field& entry)
    : _open(resolver._open), _entry(&entry.json()) {
    // If the entry is already open, this throws from the constructor, so no destructor runs and
    // the outer Visit keeps its mark.
    if (!_open.insert(_entry).second)
        entry.fail("refers to itself");
}

Json TrackResolver::resolve(const Field& entry, Json below, const Lookup& lookup) {
    if (entry.json().is_null())
        return Json::object();
    Visit visit(*this, entry);
    if (entry.json().is_string()) {
        below.update(follow(entry, lookup));
        return below;
    }

    auto like = entry.find("like");
    Json tracks = like ? follow(*like, lookup) : Json::object();
    for (const Field& track : entry.members()) {
        if (track.key() != "like" && track.key() != "repeat" && track.key() != "shift")
            tracks[track.key()] = track.json();
    }
    // An entry of timing alone, such as {"shift": 3}, changes the tracks below it instead of
    // adding any.
    handTimingToTracks(entry, tracks.empty() ? below : tracks);
    for (const auto& [name, track] : tracks.items()) {
        if (track.is_null())
            below.erase(name);
        else
            below[name] = track;
    }
    return below;
}

Json TrackResolver::follow(const Field& reference, const Lookup& lookup) {
    const std::string& name = reference.text();
    auto motions = _description.find("motions");
    // A motion hides a bone or child of the same name.
    if (auto motion = motions ? motions->find(name) : std::nullopt)
        return resolve(*motion, Json::object(), lookup);
    std::optional<Json> tracks = lookup(name);
    if (!tracks)
        reference.fail("\"" + name + "\" is no motion and has no tracks");
    return std::move(*tracks);
}

}  // namespace bake
