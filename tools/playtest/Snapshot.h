#pragma once

#include "game/core/LevelStatistic.h"
#include "game/core/Profile.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace playtest {

struct HeroStatus {
    double x = 0;
    double y = 0;
    double energy = 0;
};

/// "starting", "menu", "loading" or "game".
std::string_view currentState();
/// The id of the screen that the current state shows; empty for none.
std::string currentScreen();
/// None outside a run.
std::optional<HeroStatus> currentHero();

/// What `print` prints.
struct Snapshot {
    static Snapshot take();

    /// Whether one of `texts` is exactly that.
    bool shows(std::string_view text) const;
    std::string toJsonLine() const;

    std::string state;
    std::string screen;
    std::vector<std::string> popups;  ///< their class names, the topmost last
    std::vector<std::string> texts;   ///< back to front
    std::optional<HeroStatus> hero;
    game::LevelStatistic stats;  ///< of the run in progress, else of the win whose results are shown
    std::optional<game::Profile> profile;
    int drawCalls = 0;
};

}  // namespace playtest
