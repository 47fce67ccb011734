#pragma once

#include "engine/codec/Bytes.h"
#include "game/shared/anim/AnimData.h"
#include "game/shared/anim/BatchFrameEvent.h"

#include <functional>

namespace engine {
class Armature;
}

namespace game {

class BatchFactory;

/// The baked animations of one armature, shared by all their players. Every operation that takes the name of
/// an animation, `hasAnimation` aside, asserts that the sheet holds it.
class BatchSheet {
public:
    using Dispatcher = std::function<void(const BatchFrameEvent&)>;

    /// Reads a sheet stream, whose textures lie in the factory's atlas of the sheet's name. Throws
    /// `DecodeError`.
    static std::shared_ptr<BatchSheet> loadBatchSheet(engine::ByteView stream, const BatchFactory& factory);
    /// Plays every animation of the armature through and appends the sheet stream to `output`.
    static engine::Bytes& exportBatchSheet(engine::Bytes& output, engine::Armature& armature, int fps);
    /// The same frames, without the way through a stream.
    static std::shared_ptr<BatchSheet> initBatchSheet(engine::Armature& armature, int fps);

    explicit BatchSheet(SheetData data);

    const std::string& name() const { return _name; }
    int fps() const { return _fps; }

    bool hasAnimation(std::string_view animation) const { return _animations.contains(animation); }
    const std::shared_ptr<const AnimData>& getAnimation(std::string_view animation) const;
    int getFrameCount(std::string_view animation) const;
    double getAnimDuration(std::string_view animation) const;

    /// Null past the last frame.
    const QuadVector* getFrameByIdx(std::string_view animation, int index) const;
    /// The last frame holds for ever. Null only for an animation without frames.
    const QuadVector* getFrameByTime(std::string_view animation, double seconds) const;
    /// Null when the frame shown at that time has no such marker.
    const Bone* getBone(std::string_view animation, double seconds, std::string_view bone) const;

    bool hasFrameEvents(std::string_view animation) const;
    /// Dispatches the labels of a step of the clock that lie after frame `lastFired`, and returns the frame
    /// of the last one fired. A label fires as soon as the frame before its own is on screen; one on frame 0
    /// never does.
    int checkFrameEvent(std::string_view animation, double from, double to, const Dispatcher& dispatcher,
                        int lastFired) const;

    void dispose() { _animations.clear(); }

private:
    std::string _name;
    int _fps;
    std::map<std::string, std::shared_ptr<const AnimData>, std::less<>> _animations;
};

}  // namespace game
