#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/picture/Picture.h"

namespace engine {
struct TimelineText;
}

namespace bake {

/// One moment of a rig or movie, or one picture, as a list of things to draw.
struct Still {
    /// A picture, a text or, with neither, a marker.
    struct Item {
        engine::Rect box;
        engine::Matrix matrix;
        double alpha = 1;
        bool isAdditive = false;
        /// In the space of the still.
        std::optional<engine::Rect> clip;
        const Picture* picture = nullptr;
        const engine::TimelineText* text = nullptr;
        std::string name;
    };

    /// The box around all that shows.
    std::optional<engine::Rect> bounds(bool withMarkers) const;

    std::string caption;
    std::vector<Item> items;
};

}  // namespace bake
