/*
 * Sizes and places the children of a control by their anchors, with the same arithmetic for each
 * axis. Measuring and laying out both settle a child's size first, since stretching and validation
 * can change it, and only then work out the room it needs or its position. A child that is not a
 * control has no anchors and so keeps its own size and position.
 */
#include "engine/ui/AnchorLayout.h"

#include "engine/ui/Control.h"

namespace engine::ui {
namespace {

/// The anchors along one axis.
struct Anchors {
    Length start;
    Length end;
    Length centre;

    // Stretches only between two anchors in a known room: 20 and 30 in a room of 200 leave 150,
    // and in a room of 40 leave 0, not a negative length.
    Length stretchedLength(Length room) const {
        return start && end && room ? Length(std::max(*room - *start - *end, 0.0)) : std::nullopt;
    }

    // The start wins over the end, and both over the centre. A length of 50 in a room of 200 lands
    // at 140 with an end of 10, or at 85 with a centre of 10.
    double position(double own, double length, double room) const {
        if (start)
            return *start;
        if (end)
            return room - *end - length;
        return centre ? (room - length) / 2 + *centre : own;
    }

    double roomNeeded(double own, double length) const {
        if (start || end)
            return start.value_or(0) + length + end.value_or(0);
        // A shift off the centre costs room on both sides: a length of 50 shifted by 10 needs 70,
        // where it lies from 20 to 70.
        return length + (centre ? 2 * std::abs(*centre) : own);
    }
};

std::pair<Anchors, Anchors> anchorsOf(const DisplayObject& object) {
    const auto* control = dynamic_cast<const Control*>(&object);
    if (!control)
        return {};
    const Placement& at = control->placement();
    return {{at.left, at.right, at.centerX}, {at.top, at.bottom, at.centerY}};
}

}  // namespace

Size settledSize(DisplayObject& child, Length parentWidth, Length parentHeight) {
    if (auto* control = dynamic_cast<Control*>(&child)) {
        const auto [across, down] = anchorsOf(child);
        // Comes before `validate`, so that validation works with the stretched lengths.
        control->stretch(across.stretchedLength(parentWidth), down.stretchedLength(parentHeight));
        control->validate();
    }
    return {child.width(), child.height()};
}

// Both walk a copy of the children, whose validation runs code that may change the list.

Size measureAnchored(Control& parent, Length width, Length height) {
    Size needed;
    for (const DisplayObjectPtr& child : std::vector(parent.children())) {
        const Size size = settledSize(*child, width, height);
        const auto [across, down] = anchorsOf(*child);
        needed = {std::max(needed.width, across.roomNeeded(child->x(), size.width)),
                  std::max(needed.height, down.roomNeeded(child->y(), size.height))};
    }
    return needed;
}

void layOutAnchored(Control& parent, Size size) {
    for (const DisplayObjectPtr& child : std::vector(parent.children())) {
        const Size own = settledSize(*child, size.width, size.height);
        const auto [across, down] = anchorsOf(*child);
        child->setPosition({across.position(child->x(), own.width, size.width),
                            down.position(child->y(), own.height, size.height)});
    }
}

}  // namespace engine::ui
