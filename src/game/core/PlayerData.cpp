/*
 * Holds one player's profile and moves it between the game store and the game. `load` has to come
 * first, since `profile` and `edit`, through which the other methods go, assert that a profile is
 * there. `save` writes it back into a map of players kept under one store key. Lives do not tick:
 * a value and its time are stored, and the present number is worked out whenever it is asked for.
 */
#include "game/core/PlayerData.h"

#include "engine/runtime/Logger.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Saturating.h"
#include "game/core/Campaign.h"
#include "game/core/GameStore.h"
#include "game/shared/Assert.h"
#include "game/shared/Params.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace game {

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr Logger logger{"PlayerData"};
constexpr const char* STORE_KEY = "playerData";
constexpr std::string_view NOT_LOADED = "player data should be loaded";

struct LivesRule {
    unsigned max;
    double restoredPerSecond;
};

/// Read whole, so that parameters lacking a part of it fail the profile's load and not a screen later on.
LivesRule livesRule() {
    const Record hero = Params::get()["hero"];
    // Raised to 0 before the cast, since a negative number would become a huge unsigned maximum.
    return {static_cast<unsigned>(std::max(hero.integer("maxLives"), 0)),
            hero.number("liveRestoreSpeedPerSec")};
}

Profile freshProfile() {
    return {.lives = {livesRule().max, Runtime::get().now()}};
}

int countOf(const Counts& counts, std::string_view name, int absent) {
    const auto found = counts.find(name);
    return found == counts.end() ? absent : found->second;
}

int nearestLevel(int index) {
    const Campaign* campaign = Singletons::find<Campaign>();
    // Without a campaign the index is its own limit, and only negative ones change. With 20
    // levels, 25 becomes 19 and -3 becomes 0; with none, `last` is -1 and the outer `max` still
    // gives 0.
    const int last = campaign ? static_cast<int>(campaign->getAllLevels().size()) - 1 : index;
    return std::max(std::min(index, last), 0);
}

/// Why the stored profile of that player cannot be read; empty when it can, or when there is none.
std::string unreadable(Record players, const std::string& playerName) {
    // An absent record passes, since a store without any players is no error.
    if (players && !players.isObject())
        return fmt::format("\"{0}\" is not a map of players", STORE_KEY);
    const std::string cause = Profile::unreadable(players[playerName]);
    return cause.empty() ? cause : fmt::format("the profile of {0}: {1}", playerName, cause);
}

/// Before a save replaces it, so that a build that reads it again finds it.
void keepAside(const LocalStore& store, const std::string& cause) {
    const std::string what =
        fmt::format("{0} holds a profile that cannot be read ({1})", store.file().string(), cause);
    std::optional<fs::path> copy;
    try {
        copy = store.keepCopy();
    } catch (const FileError& error) {
        // Thrown on with both causes, which ends the load before anything can overwrite the
        // unreadable profile.
        throw FileError(fmt::format("{0}, and it cannot be kept aside: {1}", what, error.what()));
    }
    logger.warn("{0}; {1}a fresh profile takes its place", what,
                copy ? fmt::format("the file is kept as {0}, and ", copy->string()) : "");
}

}  // namespace

void PlayerData::init() {
    assertThat(!Singletons::find<PlayerData>());
    Singletons::create<PlayerData>();
}

PlayerData& PlayerData::get() {
    return Singletons::require<PlayerData>();
}

void PlayerData::load(const std::string& playerName) {
    const LocalStore& store = openGameStore();
    // Checked before `_profile` is replaced, so a copy that fails leaves the profile and name of
    // an earlier load in place.
    if (const std::string cause = unreadable(store.get(STORE_KEY), playerName); !cause.empty())
        keepAside(store, cause);
    _profile = freshProfile();
    _profile->read(store.get(STORE_KEY)[playerName]);
    _playerName = playerName;
    logger.info("player data for player {0} loaded successfully", playerName);
}

void PlayerData::save() {
    assertThat(loaded());
    const Record stored = openGameStore().get(STORE_KEY);
    // Starts from all stored players, so that only this player's entry changes. Anything but an
    // object is replaced by an empty map.
    Json players = stored.isObject() ? *stored.json() : Json::object();
    players[_playerName] = _profile->toJson();
    if (writeGameStore(STORE_KEY, players))
        logger.info("player data for player {0} saved successfully", _playerName);
}

void PlayerData::resetPlayerData() {
    edit() = freshProfile();
    save();
}

const Profile& PlayerData::profile() const {
    assertThat(loaded(), NOT_LOADED);
    return *_profile;
}

Profile& PlayerData::edit() {
    assertThat(loaded(), NOT_LOADED);
    return *_profile;
}

unsigned PlayerData::lives() const {
    // A stored 4 and 10 regenerated make 14, which a maximum of 5 cuts to 5. The lower bound is
    // applied before the cast to unsigned.
    const double lives = profile().lives.value + progressRegenerationLives();
    return std::min(static_cast<unsigned>(std::max(toInt(lives), 0)), livesRule().max);
}

// The new timestamp restarts regeneration. With the old one, lives already counted into the new
// value would be added a second time.
void PlayerData::setLives(unsigned lives) {
    set(&Profile::lives, {std::min(lives, livesRule().max), Runtime::get().now()});
}

void PlayerData::addLives(std::int64_t amount) {
    // Adds to the present number and not to the stored one, so lives regenerated so far are kept.
    setLives(saturatingAdd(lives(), amount));
}

void PlayerData::addGears(std::int64_t amount) {
    setGears(saturatingAdd(gears(), amount));
}

double PlayerData::progressRegenerationLives() const {
    // A clock that was set back counts as no time passed, not as lives lost. The times are in
    // milliseconds, the speed is per second.
    const double seconds = std::max(Runtime::get().now() - profile().lives.timestamp, 0.0) / 1000;
    return seconds * livesRule().restoredPerSecond;
}

int PlayerData::currentLevel() const {
    // Limited on reading only: the stored index stays as it is, even when the campaign has fewer
    // levels.
    return nearestLevel(profile().currentLevel);
}

int PlayerData::lastCurrentLevel() const {
    return nearestLevel(profile().lastCurrentLevel);
}

int PlayerData::boosterGrade(std::string_view type) const {
    // A booster not listed has grade 1, whereas the counts below start from 0.
    return countOf(profile().boosters, type, 1);
}

int PlayerData::freeRunBoosterCount(std::string_view type) const {
    return countOf(profile().freeRunBoosters, type, 0);
}

int PlayerData::tokenCount(std::string_view token) const {
    return countOf(profile().tokenItems, token, 0);
}

int PlayerData::getLevelRun(std::string_view levelPath) const {
    return countOf(profile().levelsRunCount, levelPath, 0);
}

bool PlayerData::isLevelCompleted(std::string_view levelPath) const {
    return profile().completedLevels.contains(levelPath);
}

void PlayerData::addLevelRun(const std::string& levelPath) {
    // The first run gives 1, and at the largest number the count stays there and does not wrap.
    edit().levelsRunCount[levelPath] = saturatingAdd(getLevelRun(levelPath), 1);
}

void PlayerData::completeLevel(const std::string& levelPath) {
    edit().completedLevels.insert(levelPath);
}

}  // namespace game
