#pragma once

#include <string>

namespace game {

/// Ends the pause of the current run, if there is one, and sets the engine playing.
void resumeRun();

/// Loses the current run, if there is one, without a rescue offer. `place` names its mode for the analytics.
void giveUpRun(const std::string& place);

}  // namespace game
