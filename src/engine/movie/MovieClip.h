#pragma once

#include "engine/display/DisplayObjectContainer.h"
#include "engine/movie/FrameLabel.h"

#include <functional>

namespace engine {

struct Timeline;
struct TimelineChild;

/// A timeline of a movie, with frames counted from 1. It starts out playing and runs at 30 frames a second on
/// or off the stage, but by no more than one frame for each of the runtime's, so that listeners see every
/// one.
///
/// Its children are those present in the current frame: clips, images, text fields and markers, each with its
/// instance name. A child stays the same object when it leaves and comes back; a clip then starts over,
/// unless code has stopped it. The timeline drives a child's matrix and alpha only where it has tracks for
/// them, and never its `visible`. Code may add children of its own.
class MovieClip : public DisplayObjectContainer {
public:
    using Label = FrameLabel;

    /// What all clips of one movie share.
    struct Library;

    /// `MovieLoader` makes the root, and each clip those within it.
    MovieClip(std::shared_ptr<const Library> library, const Timeline& timeline, int startFrame);

    /// Of the symbol that this clip is an instance of; "" for a root.
    const std::string& symbolName() const;
    int currentFrame() const { return _frame; }
    int totalFrames() const;
    bool isPlaying() const { return _playing; }
    /// In the order of the timeline.
    const std::vector<Label>& labels() const;
    std::optional<int> frameOf(std::string_view label) const;

    /// Plays on, also from one of the timeline's stops.
    void play();
    void stop();
    /// A frame outside the timeline means its nearer end.
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame);
    /// This clip and every clip within it, present or not. `playAll` leaves a clip that stands on one of
    /// its stops waiting there.
    void playAll();
    void stopAll();
    /// Each object within this clip and within every clip inside it, present or not, a clip before what it
    /// holds.
    void visitAll(const std::function<void(DisplayObject&)>& visit) const;

    /// A direct child by instance name; null when there is none of that kind in this frame.
    template <class T = MovieClip>
    std::shared_ptr<T> child(std::string_view instanceName) const {
        return std::dynamic_pointer_cast<T>(getChildByName(instanceName));
    }
    std::shared_ptr<MovieClip> childOfSymbol(std::string_view symbol) const;

    /// In every frame of the runtime, after the timeline has moved, playing or not.
    Signal<> enterFrame;

private:
    struct Slot {
        const TimelineChild* data;
        DisplayObjectPtr object;
        MovieClip* clip = nullptr;  // the object, when it is one
        bool isPresent = false;
    };

    DisplayObjectPtr createObject(const TimelineChild& child) const;
    void tick(double seconds);
    void arriveAt(int frame);
    void showFrame(int frame);
    void pose(const Slot& slot, bool isFirst) const;
    void startOver();

    std::shared_ptr<const Library> _library;
    const Timeline& _timeline;
    std::vector<Slot> _slots;
    int _startFrame;
    int _frame;
    bool _playing = false;
    bool _isHeldByCode = false;
    double _framesDue = 0;
    Subscription _clock;
};

using MovieClipPtr = std::shared_ptr<MovieClip>;

}  // namespace engine
