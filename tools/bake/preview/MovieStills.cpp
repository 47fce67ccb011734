/*
 * Turns moments of a movie into stills, each a flat list of pictures, texts and markers with their
 * final matrix, opacity and clip. stills() picks the moments as ages, counted from 0, and
 * addTimeline() walks the nested timelines for each, handing the accumulated state down by value.
 * Frames count from 1. Items point at pictures and texts held elsewhere, so a still must not
 * outlive this object and its source.
 */
#include "bake/preview/MovieStills.h"

#include <fmt/format.h>

#include "bake/source/AnimationSource.h"
#include "engine/keyframes/Field.h"

using namespace engine;

namespace bake {
namespace {

constexpr int MOVIE_FRAMES = 4;

// Makes the symbol the root of a copy of the description, so it can be shown alone; an empty
// symbol keeps the movie's own root.
MovieData readWithRoot(Json description, const std::string& symbol) {
    if (!symbol.empty())
        description["root"] = Field(description)["symbols"][symbol].json();
    return MovieData(Field(description));
}

// Follows the timeline's own jumps one frame at a time, and stays put once it reaches a frame that
// it stops on.
int frameAtAge(const Timeline& timeline, int frame, int age) {
    for (; age > 0 && !timeline.stopsOn(frame); --age)
        frame = timeline.frameAfter(frame);
    return frame;
}

}  // namespace

MovieStills::MovieStills(const AnimationSource& source, const std::string& symbol)
    : _movie(readWithRoot(source.description, symbol)), _pictures(source.pictures) {}

std::vector<Still> MovieStills::stills(const PreviewOptions& options) const {
    const Timeline& root = _movie.root();
    std::vector<int> ages;
    for (const std::string& name : options.at)
        ages.push_back(frameNamed(name) - 1);
    // Named frames replace the even spread. Four stills of 30 frames get ages 0, 9, 19 and 29, so
    // the first and last frame are both shown; a single still gets age 0.
    const int count = ages.empty() ? std::min(options.frames.value_or(MOVIE_FRAMES), root.frames) : 0;
    for (int i = 0; i < count; ++i)
        ages.push_back(i * (root.frames - 1) / std::max(count - 1, 1));

    std::vector<Still> stills;
    for (int age : ages) {
        Still& still = stills.emplace_back(Still{fmt::format("frame {} of {}", age + 1, root.frames)});
        // Within the movie the frame is shown directly, whatever stops lie before it. Past the end
        // it plays on from the last: age 34 of 30 frames is 5 steps further.
        int frame = age < root.frames ? age + 1 : frameAtAge(root, root.frames, age + 1 - root.frames);
        addTimeline(root, frame, age, {}, still);
    }
    return stills;
}

/// A number past the end lets the clips within play on.
int MovieStills::frameNamed(const std::string& name) const {
    // Labels come first, so a label that looks like a number wins over the frame of that number.
    for (const FrameLabel& label : _movie.root().labels) {
        if (label.name == name)
            return label.frame;
    }
    std::optional<double> number = parseNumber(name);
    if (!number || *number < 1)
        throw DataError("has no frame \"" + name + "\"");
    return toInt(*number);
}

void MovieStills::addTimeline(const Timeline& timeline, int frame, int age, Still::Item state,
                              Still& still) const {
    // The clip is brought into the still's coordinates and can only narrow the one inherited from
    // outside.
    if (timeline.clip) {
        Rect clip = state.matrix.apply(*timeline.clip);
        state.clip = state.clip ? state.clip->intersected(clip) : clip;
    }
    for (const TimelineChild& child : timeline.children) {
        if (!child.existsOn(frame))
            continue;
        const Pose pose = child.motion.poseOf(child, frame);
        Still::Item item = state;
        item.matrix = state.matrix * child.placeAt({}, pose.matrix);
        item.alpha *= pose.alpha;
        item.isAdditive |= child.isAdditive;
        item.name = child.name;
        if (child.symbol != TimelineChild::NO_SYMBOL) {
            const Timeline& symbol = _movie.symbolOf(child);
            // A child present from frame 1 takes its parent's age, so it plays on while the parent
            // is stopped. One that enters later counts from its entry: at frame 12, a child from
            // frame 10 has age 2.
            int childAge = child.from == 1 ? age : frame - child.from;
            addTimeline(symbol, frameAtAge(symbol, child.startFrame, childAge), childAge, item, still);
        } else if (pose.part != NO_PART) {
            item.picture = &_pictures[pose.part];
            item.box = item.picture->bounds();
            still.items.push_back(item);
        } else if (child.text || child.marker) {
            item.text = child.text ? &*child.text : nullptr;
            item.box = child.text ? child.text->rect : *child.marker;
            still.items.push_back(item);
        }
    }
}

}  // namespace bake
