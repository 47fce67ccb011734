#pragma once

#include "engine/framework/Input.h"
#include "engine/runtime/Singletons.h"

namespace engine {

class State;

/// Holds the current state and updates it in every frame. A singleton, created after the stage:
/// `Singletons::adopt<GameEngine, TheGame>()`.
class GameEngine {
public:
    static GameEngine& get() { return Singletons::require<GameEngine>(); }

    GameEngine();
    virtual ~GameEngine();

    /// Null before the first. A new state is current during its `initialize`, an old one during its
    /// `destroy`.
    State* state() const { return _state.get(); }
    /// Replaces the state at the frame's next flush; of several requests the last one counts. Null leaves
    /// none.
    void setState(std::shared_ptr<State> next);
    /// Whether a change of state is waiting for the flush.
    bool isChangingState() const { return _changing; }

    Input& input() { return _input; }

    /// While false the state is not updated.
    bool playing = true;

private:
    void update(double seconds);
    void changeState();

    Input _input;
    std::shared_ptr<State> _state;
    std::shared_ptr<State> _next;
    bool _changing = false;
    Subscription _frames;
};

}  // namespace engine
