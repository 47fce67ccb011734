#pragma once

#include "engine/display/Sprite.h"
#include "engine/display/Texture.h"
#include "engine/skeleton/ArmatureBone.h"

#include <span>

namespace engine {

class RigData;
class TextureAtlas;
struct Pose;
struct RigAnimation;

/// Plays the animations of a rig. Its owner advances it, or hands it to `ArmatureClock` or to a game object.
/// Always held by `shared_ptr`. Its listeners may play another animation or let go of the armature.
class Armature : public std::enable_shared_from_this<Armature> {
public:
    static constexpr int FOREVER = 0;

    struct PlayOptions {
        std::optional<double> duration;  ///< stretches one pass to this long
        std::optional<int> loops;        ///< passes, or `FOREVER`; by default as the rig says
    };

    /// Without bones until a factory builds it.
    explicit Armature(std::shared_ptr<Sprite> display);
    virtual ~Armature();

    const std::string& name() const;
    const std::shared_ptr<Sprite>& display() const { return _display; }
    /// Null when there is none.
    ArmatureBone* getBone(std::string_view boneName);
    /// Back to front.
    std::span<ArmatureBone> bones() { return _bones; }

    /// Starts from the beginning and takes that pose at once. An animation that the rig lacks changes
    /// nothing.
    void play(std::string_view animation, const PlayOptions& options = {});
    /// Holds the present pose.
    void stop();
    /// A negative step winds back, without events.
    void advanceTime(double seconds);

    /// The animation last started, also when it has ended; "" before the first.
    const std::string& currentAnimation() const;
    bool isPlaying() const { return _playing; }
    bool hasAnimation(std::string_view animation) const;
    std::vector<std::string> animationNames() const;
    /// Seconds of one pass as authored; 0 when the rig lacks it.
    double durationOf(std::string_view animation) const;

    void clearListeners();

    /// All come from `advanceTime`. The first two carry the animation's name; the last pass ends in
    /// `completed` alone. A label at time 0 comes with the first advance of each pass.
    Signal<const std::string&> completed;
    Signal<const std::string&> loopCompleted;
    Signal<const std::string&> frameLabel;

private:
    friend class ArmatureBone;
    friend class ArmatureFactory;

    void build(std::shared_ptr<const RigData> rig, const TextureAtlas& atlas);
    const RigAnimation* findAnimation(std::string_view animation) const;
    void windBack(double passes);
    /// Both are false when a listener has stopped or replaced the animation.
    bool finishPass();
    bool emitLabelsUpTo(double progress);
    void takePose();

    std::shared_ptr<Sprite> _display;
    std::shared_ptr<const RigData> _rig;
    std::vector<TexturePtr> _textures;  // of the rig's parts
    std::vector<ArmatureBone> _bones;
    std::vector<Pose> _poses;

    const RigAnimation* _animation = nullptr;
    bool _playing = false;
    double _passSeconds = 0;
    double _progress = 0;       // of this pass, 0 to 1
    int _passesLeft = FOREVER;  // this one included
    std::size_t _nextLabel = 0;
    unsigned _commands = 0;  // counts `play` and `stop`, to notice those that come from a listener
};

using ArmaturePtr = std::shared_ptr<Armature>;

/// Updates since the counters were last reset, for a profiler. A singleton.
struct SkeletonCounters {
    int armatures = 0;
    int bones = 0;
};

}  // namespace engine
