/*
 * Shows one bone of an armature through a display object in the armature's container. The
 * constructor makes the bone's own display, which `setDisplay` can swap for another. Swaps and
 * visibility changes both end in `takePose`, which reads the armature's pose at this bone's index
 * and writes it to whatever is shown at that moment.
 */
#include "engine/skeleton/ArmatureBone.h"

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/RigData.h"

namespace engine {

ArmatureBone::ArmatureBone(Armature& armature, const RigBone& data) : _armature(&armature), _data(&data) {
    if (data.marker) {
        _original = std::make_shared<Quad>(data.marker->width, data.marker->height);
        // Unseen by its alpha, which `takePose` leaves alone for a marker's own quad, so `visible`
        // is free to follow `setVisible`.
        _original->alpha = 0;
    } else if (data.showsParts) {
        _original = std::make_shared<Image>();
        _original->blendMode = data.isAdditive ? BlendMode::Add : BlendMode::Auto;
    }
    _display = _original;
    if (_display)
        _display->name = data.name;
}

const std::string& ArmatureBone::name() const {
    return _data->name;
}

void ArmatureBone::setDisplay(DisplayObjectPtr display) {
    Sprite& container = *_armature->display();
    const DisplayObjectPtr former = std::exchange(_display, std::move(display));
    if (former)
        container.removeChild(*former);
    if (_display)
        container.addChildAt(_display, placeInDrawingOrder());
    takePose();
}

void ArmatureBone::setVisible(bool visible) {
    _visible = visible;
    takePose();
}

void ArmatureBone::takePose() {
    if (!_display)
        return;
    const Pose& pose = _armature->_poses[index()];
    const bool isOriginal = _display == _original;
    Point corner = _data->marker ? Point{_data->marker->x, _data->marker->y} : _data->pivot;

    if (isOriginal && _data->marker) {
        _display->visible = _visible;
    } else {
        _display->alpha = pose.alpha;
        _display->visible = _visible && pose.alpha > 0 && (!isOriginal || pose.part != NO_PART);
        if (isOriginal && pose.part != NO_PART) {
            static_cast<Image&>(*_display).setTexture(_armature->_textures[pose.part]);
            // The part brings its own origin in place of the bone's pivot, so a change of part can
            // move the corner too.
            corner = _armature->_rig->parts()[pose.part].origin;
        }
    }
    _display->setMatrix(_data->placeAt(corner, pose.matrix));
}

/// Just in front of the nearest bone behind this one that shows something.
int ArmatureBone::placeInDrawingOrder() const {
    const Sprite& container = *_armature->display();
    // The test comes before the decrement: bone 2 looks at 1 and then 0, while bone 0 looks at
    // none and goes to the very back.
    for (std::size_t behind = index(); behind-- > 0;) {
        const DisplayObjectPtr& other = _armature->_bones[behind]._display;
        if (other && other->parent() == &container)
            return container.getChildIndex(*other) + 1;
    }
    return 0;
}

std::size_t ArmatureBone::index() const {
    // Holds only for a bone inside the armature's vector; a copy elsewhere has no index.
    return this - _armature->_bones.data();
}

}  // namespace engine
