#pragma once

#include <optional>
#include <string>

namespace engine::ui {

/// Stage pixels, or left open.
using Length = std::optional<double>;

/// How a control looks and where it lies in its parent. A size that is left open is measured. Anchors at two
/// opposite edges stretch it; along an axis without an anchor it stays at its own position.
struct Placement {
    std::string style;
    Length width;
    Length height;
    Length maxWidth;  ///< bounds a measured width: a label wraps, and a picture shrinks
    Length left;      ///< these four: the distance from the same edge of the parent
    Length right;
    Length top;
    Length bottom;
    Length centerX;  ///< these two: of its centre from the parent's
    Length centerY;
};

}  // namespace engine::ui
