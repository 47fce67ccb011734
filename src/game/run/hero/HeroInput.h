#pragma once

#include "engine/runtime/Geometry.h"
#include "engine/runtime/Signal.h"

#include <optional>
#include <utility>

namespace game {

class Hero;

/// Turns touches and keys into wishes to jump and shoot, which wait for the hero's next update.
class HeroInput {
public:
    explicit HeroInput(const Hero& hero);

    void touchBegan(int touchId, engine::Point position);
    void touchEnded(int touchId);

    bool takeJump() { return std::exchange(_jumpTouch, false); }
    bool takeShot() { return std::exchange(_shootTouch, false); }
    bool isJumpHeld() const { return _jumpContinue; }
    bool isStopHeld() const;

    /// At once, also while the controls are off, so that a hold never outlasts its finger.
    engine::Signal<> jumpReleased;

private:
    bool isListening() const;
    void pressJump();
    void pressShoot();
    void releaseJump();

    const Hero& _hero;
    bool _jumpTouch = false;
    bool _jumpContinue = false;
    bool _shootTouch = false;
    std::optional<int> _jumpTouchId;
    engine::Subscriptions _keys;
};

}  // namespace game
