#pragma once

#include "engine/display/DisplayObject.h"
#include "game/shared/anim/BatchFrameEvent.h"
#include "game/shared/anim/QuadVector.h"

namespace engine {
class GameObject;
}

namespace game {

class BatchSheet;
struct AnimData;

/// Plays one animation of a sheet at a time; its owner advances it. It must have been played once before it
/// is drawn, measured or asked for a bone: for a still picture, `play` and then `stop`.
class BatchSheetAnim : public engine::DisplayObject {
public:
    explicit BatchSheetAnim(std::shared_ptr<const BatchSheet> sheet);

    /// From the beginning. Asserts that the sheet holds the animation.
    void play(std::string_view animation, bool loop = false);
    /// Holds the present frame.
    void stop() { _isPlaying = false; }
    void advanceTime(double seconds);

    /// The animation last started; "" before the first.
    const std::string& animationID() const;
    bool hasAnimation(std::string_view animation) const;
    /// In seconds; -1 when the sheet lacks it.
    double getDurationAnim(std::string_view animation) const;

    /// Of the frame shown now; null when that has no such marker.
    const Bone* getBone(std::string_view bone) const;
    /// In the space of `target`. The player's origin stands in for a marker that the frame lacks.
    engine::Point getBoneCenterPos(std::string_view bone, const engine::DisplayObject& target) const;
    /// The marker "bounds" in the first frame of "idle".
    std::optional<engine::Rect> getViewBounds() const;
    /// The view offset that centres a marker of an animation's first frame on the object; none without
    /// either.
    std::optional<engine::Point> getOffsetByBounds(std::string_view animation = "idle",
                                                   std::string_view bone = "bounds") const;
    /// Gives the target that offset, if there is one.
    void initOffsetByBounds(engine::GameObject& target, std::string_view animation = "idle",
                            std::string_view bone = "bounds") const;

    void render(engine::Batcher& batcher, const engine::DrawState& state) override;
    std::optional<engine::Rect> measure(const engine::Matrix& toTarget) const override;

    /// All come from `advanceTime`; the first two are those of an armature and carry the animation's name.
    /// A listener may let go of the player, or play again, which ends the events of that step.
    engine::Signal<const std::string&> completed;
    engine::Signal<const std::string&> loopCompleted;
    engine::Signal<const BatchFrameEvent&> frameEvent;

private:
    const QuadVector* currentFrame() const;
    void wrap(double from);
    void complete(double from);
    /// False when a listener has played again.
    bool scanLabels(double from, double to);
    bool announce(const engine::Signal<const std::string&>& signal);

    std::shared_ptr<const BatchSheet> _batchSheet;
    std::shared_ptr<const AnimData> _animation;
    double _time = 0;
    double _duration = 0;
    bool _loop = false;
    bool _isPlaying = false;
    int _lastCheckedFrame = -1;
    unsigned _playCount = 0;
};

using BatchSheetAnimPtr = std::shared_ptr<BatchSheetAnim>;

}  // namespace game
