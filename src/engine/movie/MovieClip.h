#pragma once

#include "engine/display/DisplayObjectContainer.h"

namespace engine {

/// A timeline of a movie, with frames counted from 1. It starts out playing and runs at 30 frames a second on
/// or off the stage, but by no more than one frame for each of the runtime's, so that listeners see every
/// one.
///
/// Its children are those present in the current frame: clips, images, text fields and markers, each with its
/// instance name. A child stays the same object when it leaves and comes back. The timeline drives a child's
/// matrix and alpha only where it has tracks for them, and never its `visible`. Code may add children of its
/// own.
class MovieClip : public DisplayObjectContainer {
public:
    struct Label {
        std::string name;
        int frame;
    };

    /// Of the symbol that this clip is an instance of; "" for a root.
    const std::string& symbolName() const;
    int currentFrame() const;
    int totalFrames() const;
    bool isPlaying() const;
    /// In the order of the timeline.
    const std::vector<Label>& labels() const;
    std::optional<int> frameOf(std::string_view label) const;

    void play();
    void stop();
    /// A frame outside the timeline means its nearer end.
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame);
    /// This clip and every clip within it, present or not.
    void playAll();
    void stopAll();

    /// A direct child by instance name; null when there is none of that kind in this frame.
    template <class T = MovieClip>
    std::shared_ptr<T> child(std::string_view instanceName) const {
        return std::dynamic_pointer_cast<T>(getChildByName(instanceName));
    }
    std::shared_ptr<MovieClip> childOfSymbol(std::string_view symbol) const;

    /// In every frame of the runtime, after the timeline has moved, playing or not.
    Signal<> enterFrame;
};

using MovieClipPtr = std::shared_ptr<MovieClip>;

}  // namespace engine
