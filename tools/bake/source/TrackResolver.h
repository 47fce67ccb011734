#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "engine/keyframes/Field.h"

namespace bake {

/// Spells out the shorthand of tracks (names of motions, `like`, `repeat`, `shift`), so that every track
/// stands alone, as the players read it.
class TrackResolver {
public:
    /// The resolved tracks of the bone or child of that name, if there is one.
    using Lookup = std::function<std::optional<engine::Json>(const std::string& name)>;

    explicit TrackResolver(engine::Field description) : _description(std::move(description)) {}

    /// The tracks of `entry`, laid over `below`.
    engine::Json resolve(const engine::Field& entry, engine::Json below, const Lookup& lookup);

    /// Marks `entry` as being worked on while it lives, and fails when that leads back to it.
    class Visit {
    public:
        Visit(TrackResolver& resolver, const engine::Field& entry);
        ~Visit() { _open.erase(_entry); }
        Visit(const Visit&) = delete;
        Visit& operator=(const Visit&) = delete;

    private:
        std::set<const engine::Json*>& _open;
        const engine::Json* _entry;
    };

private:
    engine::Json follow(const engine::Field& reference, const Lookup& lookup);

    engine::Field _description;
    std::set<const engine::Json*> _open;
};

}  // namespace bake
