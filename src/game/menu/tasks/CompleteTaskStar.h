#pragma once

#include "game/menu/SwfLoader.h"

namespace game {

/// The star of a task: unlit on the first frame of its movie and lit on the last.
class CompleteTaskStar : public SwfLoader {
public:
    CompleteTaskStar();

    /// Whether the task is done.
    void setStatus(bool done);
    /// Lights the star, now or as soon as its movie is there.
    void startAnimation();

    /// The star of a done task waits unlit for `startAnimation`.
    bool needAnimation = false;
    engine::Signal<> animationComplete;

protected:
    void addClip() override;
    void enterFrameHandler() override;

private:
    void updateView();

    bool _status = false;
    bool _animationStarted = false;
};

}  // namespace game
