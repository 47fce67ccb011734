#pragma once

#include "game/core/Profile.h"

#include <cstdint>
#include <string_view>

namespace game {

/// The persistent profile of the device's one player. Every setter saves all of it at once.
class PlayerData {
public:
    static void init();
    static PlayerData& get();

    /// Writes nothing to the store. A stored profile that cannot be read, as one of another version, is first
    /// copied aside with a warning, and a fresh one takes its place. Throws `FileError` when the store cannot
    /// be opened or that copy made, and stays unloaded.
    void load(const std::string& playerName = "Default");
    /// A failure is logged; the next save writes everything.
    void save();
    void resetPlayerData();

    bool loaded() const { return _profile.has_value(); }
    const Profile& profile() const;

    /// With those that have come back since the last change.
    unsigned lives() const;
    /// Cut to the maximum. Restarts the regeneration, even when the number stays.
    void setLives(unsigned lives);
    /// Adds to the lives, or takes from them, as `setLives`; the sum stops at 0 and never wraps.
    void addLives(std::int64_t amount);
    /// Lives regained since the last change, with their fraction; it grows on while the lives are full.
    double progressRegenerationLives() const;

    /// Nuts.
    unsigned gears() const { return profile().gears; }
    void setGears(unsigned gears) { set(&Profile::gears, gears); }
    /// Adds nuts, or takes them; the sum stops at 0 and at the largest count, and never wraps.
    void addGears(std::int64_t amount);
    /// The best free-run score.
    int scores() const { return profile().scores; }
    void setScores(int scores) { set(&Profile::scores, scores); }
    /// Those collected in free runs; `Campaign` adds those of tasks.
    int stars() const { return profile().stars; }
    void setStars(int stars) { set(&Profile::stars, stars); }
    /// Index of the furthest level open for play; always within the campaign.
    int currentLevel() const;
    void setCurrentLevel(int index) { set(&Profile::currentLevel, index); }
    /// Index of the level that the map last showed as current; always within the campaign.
    int lastCurrentLevel() const;
    void setLastCurrentLevel(int index) { set(&Profile::lastCurrentLevel, index); }
    bool rateAlready() const { return profile().rateAlready; }
    void setRateAlready(bool rated) { set(&Profile::rateAlready, rated); }
    bool unlockFreerun() const { return profile().unlockFreerun; }
    void setUnlockFreerun(bool open) { set(&Profile::unlockFreerun, open); }

    /// 1 for a booster that was never upgraded.
    int boosterGrade(std::string_view type) const;
    int freeRunBoosterCount(std::string_view type) const;
    int tokenCount(std::string_view token) const;
    int getLevelRun(std::string_view levelPath) const;
    bool isLevelCompleted(std::string_view levelPath) const;

    // --- Changes that reach the store with the next setter or `save`, so a purchase is one write ---

    void addLevelRun(const std::string& levelPath);
    void completeLevel(const std::string& levelPath);

    /// Ids of the completed tasks.
    NameSet& tasks() { return edit().tasks; }
    /// Timed booster to grade.
    Counts& boosters() { return edit().boosters; }
    /// Single-use booster to stock.
    Counts& freeRunBoosters() { return edit().freeRunBoosters; }
    /// Base name of a gate level to `JUST_UNLOCK` or `UNLOCK`.
    LockStates& unlockedLevels() { return edit().unlockedLevels; }
    /// Names of the trophies found.
    NameSet& trophy() { return edit().trophy; }
    Profile::Hero& hero() { return edit().hero; }
    Counts& tokenItems() { return edit().tokenItems; }

private:
    Profile& edit();

    template <class T>
    void set(T Profile::*field, T value) {
        edit().*field = value;
        save();
    }

    std::string _playerName;
    std::optional<Profile> _profile;
};

}  // namespace game
