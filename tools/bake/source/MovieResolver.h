#pragma once

#include "bake/source/TrackResolver.h"

namespace bake {

/// Turns the source of a movie into the description that `engine::MovieData` reads.
class MovieResolver {
public:
    static engine::Json resolve(const engine::Field& source);

private:
    explicit MovieResolver(const engine::Field& source) : _tracks(source) {}

    engine::Json resolveTimeline(const engine::Field& timeline);
    engine::Json tracksOf(const engine::Field& child, const engine::Field& timeline);
    std::optional<engine::Json> lookUp(const std::string& name, const engine::Field& timeline);

    TrackResolver _tracks;
};

}  // namespace bake
