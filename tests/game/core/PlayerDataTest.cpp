/*
 * Covers how the player's profile is read from the store, repaired, changed and saved, together
 * with the settings in the same file and the heroes and tokens kept in the profile. Most tests
 * write a store by hand, call loadGameData and compare the player with storedProfile(). Setters
 * such as setGears and setLives save the whole profile at once, while recording a level run
 * changes memory only. A profile of unknown or newer version is copied aside before it is
 * replaced, and load throws if that copy cannot be made.
 */
#include "CoreFixture.h"
#include "engine/runtime/LocalStore.h"
#include "game/core/HeroManager.h"
#include "game/core/Settings.h"
#include "game/core/TokenItems.h"

#include <cstdint>
#include <limits>
#include <tuple>

using namespace engine;
using namespace game;
using namespace testing;
namespace fs = std::filesystem;

namespace {

using PlayerDataTest = test::CoreFixture;

// Version 9 is older than the current 10, so its 70 gears are dropped and the player starts from
// nothing. The run counts change in memory, but the file must stay byte for byte the same until
// resetPlayerData saves.
TEST_F(PlayerDataTest, AnotherVersionStartsAfreshAndNothingIsWrittenBeforeASave) {
    const std::string old = R"({"playerData": {"Default": {"version": 9, "gears": 70}, "Other": 1}})";
    writeStore(old);
    PlayerData& player = loadGameData();
    player.addLevelRun("a");
    player.addLevelRun("a");
    player.completeLevel("a");
    EXPECT_EQ(player.getLevelRun("a"), 2);
    EXPECT_EQ(player.gears(), 0u);
    EXPECT_EQ(test::readFile(storeFile()), old);

    player.resetPlayerData();
    Json fresh =
        parseJson(R"({"lives": {"value": 5}, "tasks": {}, "gears": 0, "boosters": {}, "freerunboosters": {},
        "unlockedlevels": {}, "levelsRunCount": {}, "completedLevels": {}, "hero": {}, "trophy": {}, "scores": 0,
        "stars": 0, "distanceToStar": 0, "currentLevel": 0, "lastCurrentLevel": 0, "rateAlready": false,
        "unlockFreerun": false, "blinkGarage": false, "version": 10})");
    // The time depends on the platform's clock, so it is filled in here rather than written in the
    // text above.
    fresh["lives"]["timestamp"] = scope.platform.clock;
    EXPECT_EQ(storedProfile(), fresh);
    // A save replaces the "Default" player and leaves its neighbours under "playerData" in place.
    EXPECT_THAT(test::readFile(storeFile()), HasSubstr("Other"));
}

struct UnreadProfile {
    // Becomes part of the generated test's name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    const char* players;  ///< the stored "playerData"
    // A part of the log line that explains why the profile was not read.
    const char* cause;
};

class UnreadProfileTest : public test::CoreFixture, public WithParamInterface<UnreadProfile> {};

// A version counts only as a number: "10" as text is refused, although a booster's grade of "3" is
// accepted as text.
const UnreadProfile UNREAD_PROFILES[] = {
    {"NewerVersion", R"({"Default": {"version": 11, "gears": 70}})", "it is of version 11"},
    {"VersionAsText", R"({"Default": {"version": "10", "gears": 70}})", "its version is not a number"},
    {"NoVersion", R"({"Default": {"gears": 70}})", "it has no version"},
    {"PlayersInAList", R"([{"version": 10, "gears": 70}])", "\"playerData\" is not a map of players"},
    {"ProfileAsText", R"({"Default": "gears: 70"})", "it is not a record"},
};

TEST_P(UnreadProfileTest, IsKeptAsideBeforeAFreshOneIsSavedAndTheSettingsStay) {
    // Put together by hand, because the copy is later compared with this exact text.
    const std::string old = std::string(R"({"settings": {"soundOn": false, "version": 0}, "playerData": )") +
                            GetParam().players + "}";
    writeStore(old);
    PlayerData& player = loadGameData();
    EXPECT_EQ(player.gears(), 0u);
    const fs::path copy = storeFile() += ".old";
    // One line has to name the file, the cause and the place of the copy.
    EXPECT_THAT(log, Contains(AllOf(HasSubstr(storeFile().string()), HasSubstr(GetParam().cause),
                                    HasSubstr("kept as " + copy.string()))));

    player.setGears(5);
    // Compared after a save, so it also proves that the new profile did not reach the copy.
    EXPECT_EQ(test::readFile(copy), old);
    EXPECT_EQ(storedProfile()["gears"], 5);
    EXPECT_EQ(storedProfile()["version"], 10);
    Settings::init();
    Settings::get().load();
    // The settings came from the same file as the unread profile, and soundOn is still false after
    // that profile was replaced.
    EXPECT_FALSE(Settings::get().sound());
}

INSTANTIATE_TEST_SUITE_P(Stored, UnreadProfileTest, ValuesIn(UNREAD_PROFILES),
                         [](const auto& row) { return row.param.name; });

TEST_F(PlayerDataTest, ACopyThatCannotBeKeptLeavesTheProfileUnloadedAndTheFileAsItWas) {
    const std::string old = R"({"playerData": {"Default": {"version": 11}}})";
    writeStore(old);
    // A folder under the copy's temporary name keeps the copy from being written.
    fs::create_directories(storeFile() += ".old.tmp");
    EXPECT_THAT([&] { loadGameData(); },
                ThrowsMessage<FileError>(AllOf(HasSubstr("version 11"), HasSubstr("cannot be kept aside"))));
    // The player stays unloaded, so no later save can replace the profile that could not be
    // copied.
    EXPECT_FALSE(PlayerData::get().loaded());
    EXPECT_EQ(test::readFile(storeFile()), old);
}

TEST_F(PlayerDataTest, ADamagedKeyCostsOnlyItself) {
    writeStore(R"({"playerData": {"Default": {"version": 10, "lives": "many", "gears": 12.9, "tasks": [1],
        "boosters": {"magnet": "3", "nitro": "x"}, "stars": null, "scores": 4294967297, "currentLevel": 99,
        "lastCurrentLevel": -4, "hero": {"currentHero": "gone", "openedHero": 3}, "rateAlready": "yes"}}})");
    PlayerData& player = loadGameData();
    EXPECT_EQ(player.lives(), 5u);
    EXPECT_EQ(player.gears(), 12u);
    EXPECT_THAT(player.tasks(), IsEmpty());
    EXPECT_EQ(player.boosterGrade("magnet"), 3);
    EXPECT_EQ(player.boosterGrade("nitro"), 1);
    // 4294967297 is 2 to the power of 32 plus 1, and just the low 32 bits are kept.
    EXPECT_EQ(player.scores(), 1);
    EXPECT_EQ(player.currentLevel(), 3);
    EXPECT_EQ(player.lastCurrentLevel(), 0);
    EXPECT_FALSE(player.rateAlready());
    EXPECT_EQ(HeroManager::get().currentHero(), "plain");
    // The version is right, so damaged keys alone do not cause a copy.
    EXPECT_FALSE(fs::exists(storeFile() += ".old"));
}

// A life returns every 100 seconds. From 2 lives, 99 seconds give nothing, 150 give one, and a
// huge span stops at 5. A clock set back by 5000 seconds still gives 2, so negative time takes
// nothing away.
TEST_F(PlayerDataTest, LivesComeBackWithTheWallClockAndNeverFallWhenItIsSetBack) {
    PlayerData& player = loadGameData();
    player.setLives(2);
    const double changedAt = scope.platform.clock;
    const std::pair<double, unsigned> cases[] = {{99, 2}, {150, 3}, {1e12, 5}, {-5000, 2}};
    for (const auto& [seconds, lives] : cases) {
        // The clock counts in milliseconds.
        scope.platform.clock = changedAt + seconds * 1000;
        EXPECT_EQ(player.lives(), lives) << seconds;
    }

    scope.platform.clock = changedAt + 1e9;
    // Spending a life from a full set starts the wait at this moment; the long time spent at full
    // does not count towards the next life, so progress is 0.
    player.setLives(player.lives() - 1);
    EXPECT_EQ(player.lives(), 4u);
    EXPECT_EQ(player.progressRegenerationLives(), 0);
    // The maximum applies when setting too, so 9 is stored as 5.
    player.setLives(9);
    EXPECT_EQ(storedProfile()["lives"]["value"], 5);
}

TEST_F(PlayerDataTest, AddedNutsAndLivesStopAtTheirBoundsAndNeverWrap) {
    PlayerData& player = loadGameData();
    constexpr unsigned MOST = std::numeric_limits<unsigned>::max();
    // The amounts are 64 bits wide and the count is unsigned. Adding INT64_MAX to 7 directly would
    // overflow, and 100 - 500 would wrap to a huge count, so the result is held between 0 and
    // MOST.
    const std::tuple<unsigned, std::int64_t, unsigned> nuts[] = {
        {100, 500, 600}, {100, -500, 0}, {MOST - 1, 500, MOST}, {7, INT64_MIN, 0}, {7, INT64_MAX, MOST}};
    for (const auto& [before, amount, after] : nuts) {
        player.setGears(before);
        player.addGears(amount);
        EXPECT_EQ(player.gears(), after) << before << " + " << amount;
        EXPECT_EQ(storedProfile()["gears"], after);
    }
    player.setLives(2);
    player.addLives(-3);
    EXPECT_EQ(player.lives(), 0u);
    player.addLives(INT64_MAX);
    EXPECT_EQ(player.lives(), 5u);
}

TEST_F(PlayerDataTest, AFailedSaveIsLoggedAsOneAndTheNextWritesEverything) {
    PlayerData& player = loadGameData();
    // A folder where the store file belongs makes the save fail without stopping the game: the
    // setter returns and the error goes to the log.
    fs::create_directories(storeFile() / "in the way");
    player.setGears(40);
    EXPECT_THAT(log, Contains(StartsWith("Failed to save playerData")));
    EXPECT_THAT(log, Not(Contains(HasSubstr("saved successfully"))));

    fs::remove_all(storeFile());
    player.setStars(2);
    // The gears changed before the failed save are written as well, since a save covers the whole
    // profile and not just the latest change.
    EXPECT_EQ(storedProfile()["gears"], 40);
}

// The folder is there before loading, so the store cannot even be opened. Load throws, and reading
// or saving afterwards is an assertion instead of a silent start with defaults.
TEST_F(PlayerDataTest, AStoreThatCannotBeOpenedLeavesProfileAndSettingsUnloaded) {
    fs::create_directories(storeFile());
    EXPECT_THROW(loadGameData(), FileError);
    EXPECT_THAT(log, Contains("Failed to load shared object Brakko2D"));
    EXPECT_THAT([] { PlayerData::get().gears(); }, failsAssertion("player data should be loaded"));
    EXPECT_THAT([] { PlayerData::get().save(); }, failsAssertion(""));
    Settings::init();
    EXPECT_THROW(Settings::get().load(), FileError);
    EXPECT_THAT([] { Settings::get().sound(); }, failsAssertion("setting should be loaded"));
}

// The stored sound setting counts only with version 0. A different or absent version, a lacking
// key or a value that is no record leaves the sound on.
TEST_F(PlayerDataTest, StoredSettingsCountWithoutAProfile) {
    const std::pair<const char*, bool> cases[] = {{R"({"soundOn": false, "version": 0})", false},
                                                  {R"({"soundOn": false, "version": 1})", true},
                                                  {R"({"soundOn": false})", true},
                                                  {R"({"version": 0})", true},
                                                  {"7", true}};
    // Created once; load is then called again for each stored value and must replace the result of
    // the one before.
    Settings::init();
    for (const auto& [stored, sound] : cases) {
        scope.runtime.store("Brakko2D").set("settings", parseJson(stored));
        Settings::get().load();
        EXPECT_EQ(Settings::get().sound(), sound) << stored;
        EXPECT_EQ(SoundManager::get().masterMute(), !sound) << stored;
    }
}

using HeroesTest = test::CoreFixture;

TEST_F(HeroesTest, TokensUnlockAHeroAndReportItOnce) {
    const fs::path events = scope.home.path() / "events";
    // Put in place before the game data is loaded, so that the unlock event ends up in a file the
    // test can read.
    Singletons::adopt<Analytics, FileAnalytics>(events);
    loadGameData();
    HeroManager& heroes = HeroManager::get();
    TokenItems& tokens = TokenItems::get();

    // The hero "booted" needs 20, so 19 is the last count that leaves it closed and sends no
    // event.
    tokens.setCount(TokenItems::BOOT, 19);
    EXPECT_FALSE(heroes.allowHero("booted"));
    EXPECT_FALSE(fs::exists(events));
    // Without a number the call adds one: 19 becomes 20, which unlocks the hero, and then 21.
    tokens.setCount(TokenItems::BOOT);
    tokens.setCount(TokenItems::BOOT);
    EXPECT_EQ(storedProfile()["tokenItems"]["blueboot"], 21);
    // The file parses as a single record, so the second token did not report the hero again.
    EXPECT_EQ(parseJson(test::readFile(events))["properties"]["hero"], "booted");

    heroes.saveCurrentAllowHeroes();
    heroes.setCurrentHero("booted");
    EXPECT_EQ(heroes.currentHero(), "booted");
    // "winged" is not among the opened heroes because it also needs 3 paperbirds, and "plain",
    // whose default is false, is not listed either.
    EXPECT_EQ(storedProfile()["hero"].dump(), R"({"currentHero":"booted","openedHero":["booted","free"]})");
}

// Unknown tokens are logged and count as 0, and an unknown hero is simply not allowed. The absent
// store file shows that neither these calls nor the loading itself saved anything.
TEST_F(HeroesTest, UnknownNamesChangeNothing) {
    loadGameData();
    TokenItems::get().setCount("button");
    EXPECT_EQ(TokenItems::get().getCount("button"), 0);
    EXPECT_THAT(log, IsSupersetOf({"Try set count unknown token", "Try get count unknown token"}));
    EXPECT_FALSE(fs::exists(storeFile()));
    EXPECT_FALSE(HeroManager::get().allowHero("nobody"));
    EXPECT_THAT(HeroManager::get().getRequiredList("nobody"), IsEmpty());
}

}  // namespace
