#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/display/TextFormat.h"
#include "engine/keyframes/Motion.h"
#include "engine/movie/FrameLabel.h"

namespace engine {

/// The box and style of a movie's text field.
struct TimelineText {
    Rect rect;
    std::string font;
    double size = 0;
    unsigned color = 0xFFFFFF;
    HAlign align = HAlign::Left;
    std::string text;
};

/// Shows a part, a symbol or a text, or is a marker.
struct TimelineChild : Node {
    static constexpr int NO_SYMBOL = -1;

    Motion motion;
    /// The first and the last frame on which it exists.
    int from = 1;
    int to = 1;
    /// An index into the movie's timelines, and the frame on which that one starts.
    int symbol = NO_SYMBOL;
    int startFrame = 1;
    std::optional<TimelineText> text;

    bool showsParts() const { return part != NO_PART || motion.changesPart(); }
    bool existsOn(int frame) const { return frame >= from && frame <= to; }
};

/// The root of a movie or one of its symbols. Frames count from 1.
struct Timeline {
    /// Empty for the root.
    std::string symbolName;
    int frames = 1;
    /// In the order of their frames.
    std::vector<FrameLabel> labels;
    std::vector<int> stops;
    std::optional<Rect> clip;
    /// Back to front.
    std::vector<TimelineChild> children;

    bool stopsOn(int frame) const;
    int frameAfter(int frame) const { return frame % frames + 1; }
};

}  // namespace engine
