/*
 * Translates key events into named actions. Each binding keeps two flags: `held` follows the key,
 * while `fresh` is set by a press and lasts until `endFrame`. The game engine calls that after the
 * state's update, so the update can still see the press.
 */
#include "engine/framework/Input.h"

#include "engine/runtime/Runtime.h"

namespace engine {

Input::Input() {
    Runtime& runtime = Runtime::get();
    _device += runtime.keyDown.connect([this](KeyEvent& event) { setKey(event.key, true); });
    _device += runtime.keyUp.connect([this](Key key) { setKey(key, false); });
    // A key that is let go in another window is never heard of.
    _device += runtime.deactivated.connect([this] { releaseAll(); });
}

Subscription Input::bind(std::string action, Key key) {
    // Clears out ended bindings and the action's former one, so an action has at most one key. One
    // key may still serve several actions.
    std::erase_if(_bindings,
                  [&](const auto& binding) { return !binding->live || binding->action == action; });
    const auto binding = std::make_shared<Binding>();
    binding->action = std::move(action);
    binding->key = key;
    _bindings.push_back(binding);
    return Subscription(binding);
}

bool Input::justPressed(std::string_view action) const {
    const Binding* binding = find(action);
    return binding && binding->fresh;
}

bool Input::isHeld(std::string_view action) const {
    const Binding* binding = find(action);
    return binding && binding->held;
}

void Input::endFrame() {
    for (const auto& binding : _bindings)
        binding->fresh = false;
}

const Input::Binding* Input::find(std::string_view action) const {
    for (const auto& binding : _bindings)
        if (binding->live && binding->action == action)
            return binding.get();
    return nullptr;
}

void Input::setKey(Key key, bool down) {
    // A handler may call `bind` and so change the list. The copy keeps the loop valid and keeps
    // the binding alive whose action is being emitted.
    for (const auto& binding : std::vector(_bindings)) {
        // The last test drops repeated key-down events and releases of a key that was not held.
        if (!binding->live || binding->key != key || binding->held == down)
            continue;
        binding->held = down;
        // A release leaves `fresh` as it is, so a tap that begins and ends within one frame is
        // still reported by `justPressed`.
        binding->fresh = binding->fresh || down;
        (down ? actionPressed : actionReleased).emit(binding->action);
    }
}

void Input::releaseAll() {
    for (const auto& binding : std::vector(_bindings))
        setKey(binding->key, false);
}

}  // namespace engine
