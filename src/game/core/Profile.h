#pragma once

#include "engine/runtime/Record.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace game {

using NameSet = std::set<std::string, std::less<>>;
using Counts = std::map<std::string, int, std::less<>>;

enum class LockState {
    LOCKED,       ///< behind a gate that has not been opened
    JUST_UNLOCK,  ///< the gate is open, and the map has yet to show it opening
    UNLOCK,       ///< the gate is open
    NO_LOCK,      ///< there is no gate
};
using LockStates = std::map<std::string, LockState, std::less<>>;

/// The record that `PlayerData` keeps, and its stored form.
struct Profile {
    static constexpr int VERSION = 10;

    struct Lives {
        unsigned value = 0;    ///< at the last change
        double timestamp = 0;  ///< of that change, wall-clock milliseconds
    };
    struct Hero {
        std::optional<std::string> currentHero;
        std::optional<std::vector<std::string>> openedHero;
    };

    /// Why `read` takes nothing of a stored record, as one of another version; empty when it takes the
    /// record, or when there is none.
    static std::string unreadable(engine::Record stored);
    /// Takes what is sound of a stored record: a missing or wrongly typed value leaves the present one.
    /// A record of another version gives nothing.
    void read(engine::Record stored);
    engine::Json toJson() const;

    Lives lives;
    NameSet tasks;
    unsigned gears = 0;
    Counts boosters;
    Counts freeRunBoosters;
    LockStates unlockedLevels;
    Counts levelsRunCount;
    NameSet completedLevels;
    Hero hero;
    NameSet trophy;
    int scores = 0;
    int stars = 0;
    double distanceToStar = 0;
    int currentLevel = 0;
    int lastCurrentLevel = 0;
    bool rateAlready = false;
    bool unlockFreerun = false;
    bool blinkGarage = false;
    Counts tokenItems;
};

}  // namespace game
