/*
 * Holds baked animations by name and answers what one shows at a given time, how long it lasts and
 * which labels a step of the clock passes. Sheets come from a stream or straight from the sampler,
 * and both ways end in the same constructor. Seconds become frame indexes through the frame rate,
 * so the lookups by time rest on `getFrameByIdx`. The stored data is constant and shared by
 * pointer, so it can outlive the sheet's own map.
 */
#include "game/shared/anim/BatchSheet.h"

#include "game/shared/Assert.h"
#include "game/shared/anim/SheetSampler.h"
#include "game/shared/anim/SheetStream.h"

using namespace engine;

namespace game {

std::shared_ptr<BatchSheet> BatchSheet::loadBatchSheet(ByteView stream, const BatchFactory& factory) {
    return std::make_shared<BatchSheet>(SheetStream::read(stream, factory));
}

Bytes& BatchSheet::exportBatchSheet(Bytes& output, Armature& armature, int fps) {
    SheetStream::write(output, SheetSampler::sample(armature, fps));
    return output;
}

std::shared_ptr<BatchSheet> BatchSheet::initBatchSheet(Armature& armature, int fps) {
    SheetData sheet = SheetSampler::sample(armature, fps);
    // Quads of a sheet made this way take no touches, whatever the sampler noted;
    // `exportBatchSheet` writes the flag as sampled.
    for (AnimData& animation : sheet.animations) {
        for (QuadVector& frame : animation.frameData) {
            for (BatchQuad& quad : frame.data)
                quad.touchable = false;
        }
    }
    return std::make_shared<BatchSheet>(std::move(sheet));
}

BatchSheet::BatchSheet(SheetData data) : _name(std::move(data.name)), _fps(data.fps) {
    for (AnimData& animation : data.animations) {
        // The key is taken from the shared record because `animation` has been moved from. Of two
        // animations with one name, the later stays.
        auto shared = std::make_shared<const AnimData>(std::move(animation));
        _animations[shared->name] = shared;
    }
}

const std::shared_ptr<const AnimData>& BatchSheet::getAnimation(std::string_view animation) const {
    const auto found = _animations.find(animation);
    assertThat(found != _animations.end());
    return found->second;
}

int BatchSheet::getFrameCount(std::string_view animation) const {
    return static_cast<int>(getAnimation(animation)->frameData.size());
}

double BatchSheet::getAnimDuration(std::string_view animation) const {
    return static_cast<double>(getFrameCount(animation)) / _fps;
}

const QuadVector* BatchSheet::getFrameByIdx(std::string_view animation, int index) const {
    const auto& frames = getAnimation(animation)->frameData;
    assertThat(index >= 0);
    return index < std::ssize(frames) ? &frames[index] : nullptr;
}

// At 30 frames a second, 0.5 s asks for frame 15, and an animation of 10 frames answers with its
// last, 9. Without frames `last` is 0, which `getFrameByIdx` finds past the end. A negative index
// fails the assertion there.
const QuadVector* BatchSheet::getFrameByTime(std::string_view animation, double seconds) const {
    const int last = std::max(getFrameCount(animation) - 1, 0);
    return getFrameByIdx(animation, std::min(toInt(seconds * _fps), last));
}

const Bone* BatchSheet::getBone(std::string_view animation, double seconds, std::string_view bone) const {
    const QuadVector* frame = getFrameByTime(animation, seconds);
    return frame ? frame->findBone(bone) : nullptr;
}

bool BatchSheet::hasFrameEvents(std::string_view animation) const {
    return !getAnimation(animation)->eventData.empty();
}

// Fires the labels above `passed` and up to `reached`. At 30 frames a second, a step from 0.5 s to
// 0.55 s gives 15 and 17, so labels on 16 and 17 fire. The next step starts at floor(16.5) = 16,
// and only `lastFired` = 17 keeps label 17 from firing twice.
int BatchSheet::checkFrameEvent(std::string_view animation, double from, double to,
                                const Dispatcher& dispatcher, int lastFired) const {
    assertThat(hasFrameEvents(animation));
    const auto data = getAnimation(animation);  // a copy: a listener may dispose the sheet
    const int passed = std::max(toInt(std::floor(from * _fps)), lastFired);
    const int reached = toInt(std::ceil(to * _fps));
    const auto& labels = data->eventData;
    for (auto label = labels.upper_bound(passed); label != labels.end() && label->first <= reached; ++label) {
        dispatcher({label->second});
        lastFired = label->first;
    }
    return lastFired;
}

}  // namespace game
