/*
 * Passes the choice made in a pause on to the current run; without a run, resuming still sets the
 * engine playing, while giving up does nothing.
 */
#include "game/menu/pause/PauseActions.h"

#include "game/core/Main.h"
#include "game/run/GameState.h"

namespace game {

void resumeRun() {
    if (GameState* run = GameState::getState())
        run->unpause();
    Main::getInst().playing = true;
}

void giveUpRun(const std::string& place) {
    if (GameState* run = GameState::getState()) {
        Main::logEvent("Give up", {{"Place", place}});
        run->gameOver(false, true);
    }
}

}  // namespace game
