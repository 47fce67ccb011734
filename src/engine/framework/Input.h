#pragma once

#include "engine/runtime/InputEvents.h"
#include "engine/runtime/Signal.h"

#include <string>
#include <string_view>

namespace engine {

/// Keys by the names of the actions that they stand for.
class Input {
public:
    Input();

    /// The action has that key for as long as the subscription lasts.
    Subscription bind(std::string action, Key key);

    /// Whether its key went down since the last frame.
    bool justPressed(std::string_view action) const;
    bool isHeld(std::string_view action) const;
    void endFrame();

    Signal<const std::string&> actionPressed;
    Signal<const std::string&> actionReleased;

private:
    struct Binding : Subscription::Link {
        std::string action;
        Key key{};
        bool held = false;
        bool fresh = false;
    };

    const Binding* find(std::string_view action) const;
    void setKey(Key key, bool down);
    void releaseAll();

    std::vector<std::shared_ptr<Binding>> _bindings;
    Subscriptions _device;
};

}  // namespace engine
