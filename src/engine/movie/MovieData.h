#pragma once

#include <vector>

#include "engine/movie/Timeline.h"

namespace engine {

/// The timelines of one movie.
class MovieData {
public:
    /// Reads a description whose references `bake` has resolved. Throws DataError.
    explicit MovieData(const Field& description);

    const Timeline& root() const { return _timelines.back(); }
    const Timeline& symbolOf(const TimelineChild& child) const { return _timelines[child.symbol]; }
    const std::vector<Part>& parts() const { return _parts; }

private:
    void readChildren(Timeline& timeline, const Field& field, PartTable& parts) const;
    void readSymbolUse(TimelineChild& child, const Field& field) const;
    void checkSize(const Timeline& timeline, int depth, int& objects, const Field& place) const;

    /// The symbols, then the root.
    std::vector<Timeline> _timelines;
    std::vector<Part> _parts;
};

}  // namespace engine
