#pragma once

#include "engine/runtime/Subscription.h"

namespace engine::ui {

class Control;

/// Validates the controls that have changed, at the end of each frame.
class ValidationQueue {
public:
    static ValidationQueue& get();

    ValidationQueue();

    void add(Control& control);

private:
    void validateAll();

    std::vector<std::weak_ptr<Control>> _waiting;
    std::vector<std::weak_ptr<Control>> _round;
    Subscription _exitFrame;
};

}  // namespace engine::ui
