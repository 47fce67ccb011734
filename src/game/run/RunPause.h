#pragma once

#include "engine/ui/ScreenNavigator.h"

namespace game {

class GameState;
class PauseFreeRun;

/// The player's pause: stops the engine and shows the campaign's pause screen or the free run's overlay.
class RunPause {
public:
    explicit RunPause(GameState& state);
    ~RunPause();

    /// Does nothing once the run's end is under way.
    void open();
    /// Takes its screen away; the caller sets the engine playing.
    void close();
    /// Opens it, or has its screen continue.
    void onBack();

private:
    void openOverlay();

    GameState& _state;
    std::shared_ptr<engine::ui::ScreenNavigator> _navigator;
    std::shared_ptr<PauseFreeRun> _freeRunPausePopup;
};

}  // namespace game
