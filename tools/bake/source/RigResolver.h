#pragma once

#include <vector>

#include "bake/source/TrackResolver.h"

namespace bake {

class Drawings;

/// Turns the source of a rig into the description that `engine::RigData` reads.
class RigResolver {
public:
    /// A bone without a part of its own shows the picture of its name, if there is one: "skull@pip" that of
    /// "skull" in the variant "pip", which must be there.
    static engine::Json resolve(const engine::Field& source, Drawings& pictures);

private:
    explicit RigResolver(const engine::Field& source) : _source(source), _tracks(source) {}

    engine::Json resolveAnimation(const engine::Field& animation);
    std::vector<engine::Field> basesOf(const engine::Field& animation) const;
    std::optional<engine::Json> tracksOf(const engine::Field& animation, const std::string& bone);
    std::optional<engine::Json> inheritedTracksOf(const engine::Field& animation, const std::string& bone);
    std::optional<engine::Json> lookUp(const engine::Field& animation, const std::string& reference);

    engine::Field _source;
    TrackResolver _tracks;
};

}  // namespace bake
