#pragma once

#include "engine/runtime/Geometry.h"
#include "engine/ui/Placement.h"

namespace engine {
class DisplayObject;
}

namespace engine::ui {

class Control;

/// A child's size in a parent of this size, once its anchors have stretched it and it is validated.
Size settledSize(DisplayObject& child, Length parentWidth, Length parentHeight);
/// The least size that holds all children of `parent`, of whose size what is given is already known.
Size measureAnchored(Control& parent, Length width, Length height);
/// Children that are not controls stay where they are.
void layOutAnchored(Control& parent, Size size);

}  // namespace engine::ui
