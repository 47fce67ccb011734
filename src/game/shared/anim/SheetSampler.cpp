#include "game/shared/anim/SheetSampler.h"

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/skeleton/Armature.h"
#include "game/shared/Assert.h"

#include <array>

using namespace engine;

namespace game {
namespace {

/// Recorded whatever they show. So is every rectangle marker: a missile names one after its particle effect.
constexpr std::array<std::string_view, 5> MARKER_BONES{"bounds", "bounds2", "heavy_rocket_tail", "muzzle",
                                                       "base"};

/// 0.1 s at 30 frames a second are three frames, although the product comes out a hair above 3.
constexpr double ROUNDING_SLACK = 1e-9;

bool isMarker(const ArmatureBone& bone) {
    return bone.display() && (dynamic_cast<const Quad*>(bone.display().get()) ||
                              std::ranges::find(MARKER_BONES, bone.name()) != MARKER_BONES.end());
}

/// A player draws every quad of a frame, so those that the armature does not draw must stay out.
bool isDrawn(const Image* image) {
    return image && image->texture() && image->visible && image->alpha > 0;
}

QuadVector sampleFrame(Armature& armature) {
    QuadVector frame;
    for (const DisplayObjectPtr& child : armature.display()->children()) {
        if (const auto* image = dynamic_cast<const Image*>(child.get()); isDrawn(image))
            frame.data.push_back({image->texture(), image->matrix(), image->alpha, image->color,
                                  image->blendMode, image->touchable});
    }
    for (const ArmatureBone& bone : armature.bones()) {
        if (isMarker(bone)) {
            const DisplayObject& display = *bone.display();
            frame.bones.emplace_back(bone.name(), Bone{display.matrix(), display.width(), display.height()});
        }
    }
    return frame;
}

AnimData sampleAnimation(Armature& armature, const std::string& name, int fps) {
    AnimData animation{name};
    const int frameCount = toInt(std::ceil(armature.durationOf(name) * fps - ROUNDING_SLACK));
    int index = 0;
    const Subscription listening =
        armature.frameLabel.connect([&](const std::string& label) { animation.eventData[index] = label; });
    // One pass only: in a loop the last step would report the first labels of the next.
    armature.play(name, {.loops = 1});
    for (; index < frameCount; ++index) {
        animation.frameData.push_back(sampleFrame(armature));
        armature.advanceTime(1.0 / fps);
    }
    return animation;
}

}  // namespace

SheetData SheetSampler::sample(Armature& armature, int fps) {
    assertThat(fps > 0, "The frame rate must be positive");
    SheetData sheet{armature.name(), fps};
    for (const std::string& name : armature.animationNames())
        sheet.animations.push_back(sampleAnimation(armature, name, fps));
    return sheet;
}

}  // namespace game
