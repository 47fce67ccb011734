#pragma once

#include "bake/preview/PreviewOptions.h"
#include "bake/preview/Still.h"
#include "engine/movie/MovieData.h"

namespace bake {

struct AnimationSource;

/// Frames of a movie as they look when it has played up to them with no code steering it.
class MovieStills {
public:
    /// An empty `symbol` stands for the root.
    MovieStills(const AnimationSource& source, const std::string& symbol);

    /// They point into this object and the source.
    std::vector<Still> stills(const PreviewOptions& options) const;

private:
    int frameNamed(const std::string& name) const;
    void addTimeline(const engine::Timeline& timeline, int frame, int age, Still::Item state,
                     Still& still) const;

    engine::MovieData _movie;
    const std::vector<Picture>& _pictures;
};

}  // namespace bake
