/*
 * Runs the whole application through the playtest driver, against the package and a temporary home
 * folder. A test launches the game, drives it by script commands, frames or its singletons, and
 * then checks state, screen texts or the analytics file in the home folder. That folder outlives a
 * relaunch, which is how the tests look at what a restart keeps. Since takeAnalytics() deletes
 * what it has read, a call whose result is dropped clears earlier entries before the step under
 * test.
 */
#include "engine/audio/SoundManager.h"
#include "engine/runtime/Logger.h"
#include "engine/runtime/Runtime.h"
#include "game/core/HeroManager.h"
#include "game/core/LoadingMovie.h"
#include "game/core/Main.h"
#include "game/core/PlayerData.h"
#include "game/core/Settings.h"
#include "game/core/TokenItems.h"
#include "game/core/localization/Local.h"
#include "game/shared/Assert.h"
#include "game/shared/BuildSettings.h"
#include "game/shared/Params.h"
#include "playtest/Driver.h"
#include "support/Folders.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

using namespace engine;
using namespace game;
using namespace testing;

namespace {

// Must be enough for the loading milestones and the offer wall's connection, which a test below
// expects right after start().
constexpr int START_UP_FRAMES = 30;

struct ApplicationTest : Test {
    playtest::Driver& launch(std::vector<std::string> arguments = {}) {
        // Ends the running game before the next is built, so two never exist at once. References
        // to the old driver are dead from here on.
        game.reset();
        game.emplace(playtest::Options{appFolder, home.path(), std::move(arguments)});
        return *game;
    }

    playtest::Driver& start() {
        launch().step(START_UP_FRAMES);
        return *game;
    }

    /// The analytics so far, each as its name or else its type; they are then forgotten.
    std::vector<std::string> takeAnalytics() const {
        const std::filesystem::path file = home.path() / "analytics.jsonl";
        std::vector<std::string> names;
        // With no file there are no lines, and the result is empty rather than an error.
        std::ifstream stream(file);
        for (std::string line; std::getline(stream, line);) {
            const Json entry = parseJson(line);
            // The fallback is worked out even when there is a name, so an entry needs a "type" in
            // either case.
            names.push_back(entry.value("name", entry["type"].get<std::string>()));
        }
        std::filesystem::remove(file);
        return names;
    }

    std::filesystem::path appFolder = test::packageDir();
    test::TempDir home;
    // Declared after `home`, so it is destroyed first and the folder is still there while the game
    // closes.
    std::optional<playtest::Driver> game;
};

TEST_F(ApplicationTest, EveryKeyOfTheProfileAndTheSettingSurviveARestart) {
    start();
    PlayerData& player = PlayerData::get();
    player.tasks().insert("0101");
    player.boosters()["magnet"] = 3;
    player.freeRunBoosters()["heatstart"] = 2;
    player.unlockedLevels() = {{"levels_06", LockState::UNLOCK}, {"levels_11", LockState::JUST_UNLOCK}};
    player.addLevelRun("levels/levels_01.json");
    player.completeLevel("levels/levels_01.json");
    player.trophy().insert("trophy_wrench");
    TokenItems::get().setCount(TokenItems::BIRD, 20);
    HeroManager::get().setCurrentHero("pip");
    HeroManager::get().saveCurrentAllowHeroes();
    player.setLives(2);
    // More than 2147483647, so a count kept in a signed 32-bit number would not come back whole.
    player.setGears(4000000000);
    player.setScores(1234);
    player.setStars(7);
    player.setCurrentLevel(5);
    player.setLastCurrentLevel(5);
    player.setRateAlready(true);
    player.setUnlockFreerun(true);
    Settings::get().setSound(false);
    // The stored forms differ: a count in "boosters" is text, one in "freerunboosters" a number,
    // and a level's lock state a word.
    Json expected = parseJson(R"({"lives": {"value": 2}, "tasks": {"0101": true}, "gears": 4000000000,
        "boosters": {"magnet": "3"}, "freerunboosters": {"heatstart": 2},
        "unlockedlevels": {"levels_06": "unlock", "levels_11": "just_unlock"},
        "levelsRunCount": {"levels/levels_01.json": 1}, "completedLevels": {"levels/levels_01.json": true},
        "hero": {"currentHero": "pip", "openedHero": ["pip"]}, "trophy": {"trophy_wrench": true}, "scores": 1234,
        "stars": 7, "distanceToStar": 0, "currentLevel": 5, "lastCurrentLevel": 5, "rateAlready": true,
        "unlockFreerun": true, "blinkGarage": false, "version": 10, "tokenItems": {"paperbird": 20}})");
    // Read from the driver's clock before the restart below, which replaces this game.
    expected["lives"]["timestamp"] = game->platform().clock;

    EXPECT_EQ(parseJson(start().run("print"))["profile"], expected);
    EXPECT_TRUE(SoundManager::get().masterMute());
}

TEST_F(ApplicationTest, MilestonesAreSentUntilTheFirstLevelHasBeenRunAndNoKeyIsLogged) {
    std::string logged;
    // Connected before the start, so that the lines of the start-up are searched for the keys as
    // well.
    const Subscription log = Log::get().written.connect([&](const LogLine& line) { logged += line.text; });
    start();
    // Has to come before takeAnalytics(), which deletes this file.
    logged += test::readFile(home.path() / "analytics.jsonl");
    EXPECT_THAT(logged, HasSubstr("offer wall connected"));
    EXPECT_THAT(logged, Not(AnyOf(HasSubstr(build::ANALYTICS_KEY), HasSubstr(build::OFFER_WALL_KEY))));
    EXPECT_THAT(takeAnalytics(),
                IsSupersetOf({"session_start", "firstLoad_Loading_1", "firstLoad_Loading_2",
                              "firstLoad_Loading_3", "firstLoad_Loading_4", "firstLoad_Loading_5"}));

    // One run of the first level, saved before the restart, is enough to end the milestones.
    PlayerData::get().addLevelRun("levels/levels_01.json");
    PlayerData::get().save();
    start();
    EXPECT_THAT(takeAnalytics(), Not(Contains(StartsWith("firstLoad"))));
}

TEST_F(ApplicationTest, TheBackgroundPausesSoundsAndTheSessionOnce) {
    start();
    takeAnalytics();
    // Each command is given twice, and the exact list below allows one stop and one start, so the
    // repeats must not report again.
    game->run("deactivate\ndeactivate");
    EXPECT_TRUE(SoundManager::get().paused());
    game->run("activate\nactivate");
    EXPECT_FALSE(SoundManager::get().paused());
    EXPECT_THAT(takeAnalytics(), ElementsAre("session_stop", "session_start"));
}

TEST_F(ApplicationTest, ClosingTheGameWhileARewardedVideoPlaysStartsNoSession) {
    start().run(
        "until screen=main\nwait 10\nclick FREE RUN\nuntil screen=unlock 1\nwait 3\nclick FREE\nwait 60");
    const std::vector<std::string> playing = takeAnalytics();
    // Stops the test when there are fewer entries, as stepping back three from the end would then
    // leave the vector.
    ASSERT_GE(playing.size(), 3U);
    EXPECT_THAT(std::vector(playing.end() - 3, playing.end()),
                ElementsAre("Applifier shown", "Applifier click", "session_stop"));
    // The video has already stopped the session, so closing now must report neither a second stop
    // nor a new start.
    game.reset();
    EXPECT_THAT(takeAnalytics(), IsEmpty());
}

TEST_F(ApplicationTest, UncaughtErrorsAreReportedButNothingIsForADeveloper) {
    // An assertion, an error event with a number and a thrown value that is no exception at all:
    // each is reported under a name of its own.
    const auto throwEachKind = [] {
        guarded([] { assertThat(false); });
        guarded([] { throw ErrorEvent(42); });
        guarded([] { throw 7; });
    };
    start();
    takeAnalytics();
    throwEachKind();
    EXPECT_THAT(takeAnalytics(), ElementsAre(EndsWith("AssertionError"), "EventError_42", "Unknown error"));
    game.reset();
    // Clears what closing the first game may have written, because the last check expects an empty
    // file in the same home folder.
    takeAnalytics();

    const test::TempDir developers;
    developers.mirror(appFolder);
    // The file is empty: its presence in the application folder is what turns developer mode on.
    developers.write("developer", "");
    appFolder = developers.path();
    start();
    EXPECT_TRUE(Main::developer());
    throwEachKind();
    // Also needed for the order of destruction: `developers` ends with this test body, while the
    // game, a member of the fixture, would outlive the folder it runs from.
    game.reset();
    EXPECT_THAT(takeAnalytics(), IsEmpty());
}

TEST_F(ApplicationTest, OnlyTheFirstArgumentOfAKindAndTheFirstInvocationCount) {
    // "xlevel=no" only contains the key and must not match. Of the two real ones "a" wins, and the
    // later invocation with "c" does not replace it.
    launch({"xlevel=no", "level=a", "level=b"});
    Runtime::get().invoked.emit({"level=c"});
    EXPECT_EQ(Main::getInst().getAutostartLevel(), "a");

    // An empty number counts as 0, while trailing letters, infinity or a missing argument give
    // NAN.
    const std::pair<const char*, double> offsets[] = {{"offset=12.5", 12.5}, {"offset=-3", -3},
                                                      {"offset=", 0},        {"offset=12x", NAN},
                                                      {"offset=inf", NAN},   {"other", NAN}};
    for (const auto& [argument, cells] : offsets) {
        launch({argument});
        // NAN is unequal to itself, so a plain comparison would fail for the last three cases.
        EXPECT_THAT(Main::getInst().getStartOffset(), NanSensitiveDoubleEq(cells)) << argument;
        EXPECT_FALSE(Main::getInst().getAutostartLevel());
    }
}

TEST_F(ApplicationTest, TheLoadingMovieShowsAHintAndSaysSoOnceItMoves) {
    start();
    Main& main = Main::getInst();
    int shown = 0;
    const Subscription listener = main.loaderShowed.connect([&] { ++shown; });
    main.showLoading();
    main.showLoading();
    // Showing the movie does not signal by itself; the first signal comes with a later frame.
    EXPECT_EQ(shown, 0);
    ASSERT_TRUE(game->stepUntil([&] { return shown > 0; }, 2));
    game->step(3);
    // The signal comes once a frame while the movie shows: one when the wait ends and one for each
    // of the three steps make 4. The second showLoading() does not double them.
    EXPECT_EQ(shown, 4);

    std::vector<std::string> hints;
    for (const Record key : Params::get()["hints"].items())
        hints.push_back(Local::get(key.text()));
    EXPECT_THAT(hints, Each(Not(StartsWith("["))));
    // Exactly one text is on the screen, and it is one of the hints.
    EXPECT_THAT(game->snapshot().texts, ElementsAre(AnyOfArray(hints)));

    main.hideLoading();
    main.hideLoading();
    game->step(3);
    EXPECT_EQ(shown, 4);
    EXPECT_THAT(game->snapshot().texts, Each(Not(AnyOfArray(hints))));
}

TEST_F(ApplicationTest, TheBackKeyClosesTheGameFromTheMapButNotWhileItStarts) {
    // Pressed before a single frame has been stepped, so the game is still starting and must stay
    // open.
    launch().keyDown(Key::Back);
    EXPECT_FALSE(game->exitStatus());
    game->run("until screen=main\nkey back");
    EXPECT_EQ(game->exitStatus(), EXIT_SUCCESS);
}

TEST_F(ApplicationTest, ALevelFromTheCommandLineLoadsBehindTheMovieAndTheBackKeyPausesIt) {
    // The exit stands at 90 cells, which at 60 pixels a cell is 5400 pixels, so the hero is still
    // running at the 900 pixels where the script ends.
    const auto level = home.write("level.json", R"({"params": {"startY": 3, "heroSpeedMult": 1},
                                                    "objects": [{"type": "exit", "x": 90, "y": 12}]})");
    launch({"level=" + level.string()}).run("until state=loading 60");
    EXPECT_TRUE(Main::getInst().loadingMovie().showing());
    // The first back key is pressed while the movie still shows and must not pause, or the hero
    // would not get to 600. The second must open the pause screen at once, and after RESUME the
    // run has to go on to 900.
    game->run(
        "keydown back\nuntil x>=600 600\nkey back\nuntil screen=pause 0\nclick RESUME\nuntil x>=900 200");
    EXPECT_THAT(game->uncaughtErrors(), IsEmpty());
}

}  // namespace
