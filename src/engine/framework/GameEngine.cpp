/*
 * Passes each frame on to the current state and swaps states through a deferred call, so a state
 * that asks for its successor inside its own update is not destroyed while that update still runs.
 */
#include "engine/framework/GameEngine.h"

#include "engine/display/Stage.h"
#include "engine/framework/State.h"
#include "engine/runtime/Heap.h"
#include "engine/runtime/Runtime.h"

namespace engine {

GameEngine::GameEngine()
    : _frames(Runtime::get().enterFrame.connect([this](double seconds) { update(seconds); })) {}

GameEngine::~GameEngine() = default;

void GameEngine::setState(std::shared_ptr<State> next) {
    _next = std::move(next);
    // Only the first request queues the swap; later ones just replace `_next`.
    if (std::exchange(_changing, true))
        return;
    Runtime::get().defer([] {
        if (auto* engine = Singletons::find<GameEngine>())
            engine->changeState();
    });
}

void GameEngine::update(double seconds) {
    if (_state && playing)
        guarded([&] { _state->update(seconds); });
    // Outside the `playing` test, so a key pressed during a pause does not still count as just
    // pressed afterwards.
    _input.endFrame();
}

void GameEngine::changeState() {
    if (_state) {
        _state->removeFromParent();
        guarded([this] { _state->destroy(); });
    }
    // Cleared after `destroy`, whose own request thus joins this swap, and before `initialize`,
    // whose request must queue another.
    _changing = false;
    // The old state is gone altogether before the new one starts to load.
    std::exchange(_state, std::move(_next)).reset();
    heap::trim();
    if (_state) {
        Stage::get().addChildAt(_state, 0);
        _state->initialize();
    }
}

}  // namespace engine
