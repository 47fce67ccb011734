#pragma once

#include "playtest/Driver.h"

namespace test {

/// Taps the button with that text, if one is in reach.
bool tryClick(playtest::Driver& game, std::string_view textKey);

/// Backs out and gives up, as a player who has had enough. False when the game will not end.
[[nodiscard]] bool backOutOfGame(playtest::Driver& game);

}  // namespace test
