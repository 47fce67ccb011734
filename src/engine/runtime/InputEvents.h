#pragma once

#include "engine/runtime/Geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended };

/// A finger, or the left mouse button, in pixels of the screen. The stage hands it on as a `Touch`.
struct ScreenTouch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Point position;
};

struct ScreenWheel {
    Point position;
    double notches = 0;  ///< positive away from the player
};

/// Letters are their capital's code; see `letterKey`.
enum class Key { Back = 1, Space, Ctrl, Backspace };

constexpr Key letterKey(char letter) {
    return static_cast<Key>(letter >= 'a' ? letter - 'a' + 'A' : letter);
}

struct KeyEvent {
    Key key;
    bool defaultPrevented = false;

    /// A back key that nobody prevents ends the program.
    void preventDefault() { defaultPrevented = true; }
};

}  // namespace engine
