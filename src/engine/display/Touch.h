#pragma once

#include "engine/runtime/InputEvents.h"

namespace engine {

class DisplayObject;

/// One step of one finger. All steps go to the object that it came down on, and bubble up from there.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Point position;                   ///< in stage pixels
    DisplayObject* target = nullptr;  ///< valid during the event
    bool claimed = false;             ///< a drag has taken it over: it ends in no click and presses nothing
};

}  // namespace engine
