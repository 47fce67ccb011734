#pragma once

#include "engine/display/DisplayObject.h"

namespace engine {

class Armature;
struct RigBone;

/// One bone of a living armature. Its display is a direct child of the armature's.
class ArmatureBone {
public:
    ArmatureBone(Armature& armature, const RigBone& data);

    const std::string& name() const;

    /// An `Image` for a bone with parts, a transparent `Quad` for a marker, null for a bare joint.
    const DisplayObjectPtr& display() const { return _display; }
    /// Shows another object in the bone's place in the drawing order, with its origin on the bone's pivot (of
    /// a marker: the top left corner). The bone drives its matrix, alpha and visibility, so put things into a
    /// sprite to place them. Handing back the original display restores the bone; null shows nothing.
    void setDisplay(DisplayObjectPtr display);

    /// A hidden bone's display stays invisible whatever the animation says.
    void setVisible(bool visible);

private:
    friend class Armature;

    void takePose();
    int placeInDrawingOrder() const;
    std::size_t index() const;

    Armature* _armature;
    const RigBone* _data;
    DisplayObjectPtr _original;
    DisplayObjectPtr _display;
    bool _visible = true;
};

}  // namespace engine
