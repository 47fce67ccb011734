/*
 * Plays whole runs from the level's screen to the result and back to the map, and follows what
 * they change: stars, lives, the route, the score and the reported events. The hero gets no input,
 * so on the fixture's first level a run ends in a win with the first two tasks met, unless the
 * test pauses and gives up. The scripts at the top are joined to whatever opened the level's
 * screen, be it START, the marker or RETRY.
 */
#include "MenuFixture.h"
#include "game/core/Settings.h"
#include "game/menu/MenuHeader.h"
#include "game/menu/results/FreeRunResultMenu.h"

using namespace engine;
using namespace game;
using namespace testing;

namespace {

// Begins by waiting for the level's screen, so the step before has to have asked for it.
constexpr const char* START_RUN =
    "until screen=prelevel_menu 10\nwait 2\nclick START\nuntil state=game 200\nwait 30\n";
// Works only while a run is going on, as it taps the pause button by its place.
constexpr const char* PAUSE = "tap 930 28\nuntil screen=pause 60\nwait 3\n";

using RunFlow = MenuFixture;

TEST_F(RunFlow, AWinLightsItsStarsInTurnAndMovesTheRouteOn) {
    launch();
    run("click START");
    run(START_RUN);
    run(PAUSE);
    // The second task allows 7 shots and none has been fired yet.
    EXPECT_THAT(game->snapshot().texts, IsSupersetOf({"0/", "7"}));
    run("click RESUME\nuntil screen=win_menu 1000\nwait 5");

    ASSERT_EQ(moviesShown(), 2);
    // Two stars, two movies: the second may start only after the first, so it still stands on its
    // first frame.
    EXPECT_TRUE(movie(0).isPlaying());
    EXPECT_EQ(movie(1).currentFrame(), 1);
    run("wait 60");
    for (const int star : {0, 1})
        EXPECT_EQ(movie(star).currentFrame(), movie(star).totalFrames());

    run("click TO MAP\nuntil screen=main 10\nwait 4");
    EXPECT_TRUE(movie().isPlaying());
    // The profile has already moved on while the marker's movie is still under way.
    EXPECT_EQ(PlayerData::get().lastCurrentLevel(), 1);
    const MovieClipPtr stars = movie().child("levels_01")->childOfSymbol("stars");
    EXPECT_EQ(stars->currentFrame(), stars->labels()[0].frame) << "to be lit after the route";
    run("wait 90");
    EXPECT_EQ(movie().currentFrame(), movie().frameOf("levels_02"));
    // The labels stand in order of the stars lit, so index 2 is the frame with two.
    EXPECT_EQ(stars->currentFrame(), stars->labels()[2].frame);
    EXPECT_THAT(events("Finish campaign First Try levels/levels_01.json"), SizeIs(1));
    EXPECT_THAT(events("Finish campaign levels/levels_01.json"), SizeIs(1));
    EXPECT_THAT(game->errors(), IsEmpty());
}

TEST_F(RunFlow, TheHeaderCountsTheStarsOfTheChosenLevelAndElsewhereAllOfThem) {
    launch();
    // Two tasks met are the level's 2 stars. Together with the 7 set below they make the total of
    // 9 that the header shows elsewhere.
    PlayerData::get().tasks().insert({"0101", "0102"});
    PlayerData::get().setStars(7);
    PlayerData::get().setRateAlready(true);
    const auto headerStars = [&] {
        const std::vector<std::string> texts = game->snapshot().texts;
        // The header is the first child of its screen: lives, nuts, stars.
        EXPECT_EQ(texts.at(0), MenuHeader::livesText());
        return texts.at(2);
    };
    // Visits the shop, the garage and the trophies from the map and ends on the map again, so it
    // can be run twice: after the level's screen was merely looked at, and after a run. The
    // level's own count must not stay behind in either case.
    const auto expectTheTotalAwayFromTheMap = [&] {
        run("click SHOP\nwait 3");
        EXPECT_EQ(headerStars(), "9") << "shop";
        run("key back\nuntil screen=main 1\nwait 3\nclick GARAGE\nwait 5");
        EXPECT_EQ(headerStars(), "9") << "garage";
        run("click TROPHIES\nwait 3");
        EXPECT_EQ(headerStars(), "9") << "trophies";
        run("click GARAGE\nwait 5\nclick TO MAP\nuntil screen=main 1\nwait 4");
    };

    run("click START\nuntil screen=prelevel_menu 10\nwait 2");
    EXPECT_EQ(headerStars(), "2");
    run("click BACK\nuntil screen=main 1\nwait 4");
    EXPECT_EQ(headerStars(), "9");
    expectTheTotalAwayFromTheMap();

    run("click START");
    run(START_RUN);
    run(PAUSE);
    EXPECT_EQ(headerStars(), "2");
    run("click GIVE UP\nuntil screen=loose_menu 60\nwait 4");
    EXPECT_EQ(headerStars(), "2");
    // A win that earns no star leaves the map nothing to light.
    run("click RETRY\nwait 2\nclick START\nuntil screen=win_menu 1000\nwait 5");
    EXPECT_EQ(headerStars(), "2");
    run("click TO MAP\nuntil screen=main 10\nwait 4");
    expectTheTotalAwayFromTheMap();
}

TEST_F(RunFlow, TheLastTaskEarnsOneBoxAfterWhichTheRetryGoesOn) {
    launch();
    // The jump is the task that a run without input misses. With it done beforehand, the first win
    // completes all three.
    PlayerData::get().tasks().insert("0103");
    run("click START");
    run(START_RUN);
    // RETRY brings the surprise box first, and the retry has to wait until the box has been
    // emptied.
    run("until screen=win_menu 1000\nwait 5\nclick RETRY\nwait 5");
    ASSERT_EQ(moviesShown(), 1) << "the stars would lie above the box";
    tapChild("target");
    run("wait 150");
    tapChild("continue_button");
    // No further click on START is needed, as the box gives way to the retry it held up. The
    // second win earns no new task, so TO MAP leads straight to the map with no second box.
    run("until state=game 200\nuntil screen=win_menu 1000\nwait 5\nclick TO MAP\nuntil screen=main 1");
    EXPECT_THAT(events("Restart campaign levels/levels_01.json"),
                ElementsAre(R"({"Count":2,"Retry":"yes","Stars":3})"));
}

TEST_F(RunFlow, AFreeRunResumesFromItsOverlayAndGivingUpCostsALife) {
    launch();
    PlayerData::get().setUnlockFreerun(true);
    // The best score so far, which the pause overlay has to show.
    PlayerData::get().setScores(98765);
    run("click FREE RUN\nuntil state=game 200\nwait 30\nkey back\nwait 30");
    EXPECT_TRUE(shows("98765"));
    run("click RESUME");
    EXPECT_TRUE(Main::getInst().playing);
    EXPECT_FALSE(shows("RESUME"));
    run("wait 30\nkey back\nwait 30\nclick GIVE UP\nuntil screen=run_result 60\nwait 4");
    EXPECT_TRUE(shows("4/5"));
    EXPECT_THAT(events("Give up"), ElementsAre(R"({"Place":"free run"})"));
    run("click RETRY\nuntil state=game 200");
    // The retry has started a second run, but only the first start is reported.
    EXPECT_THAT(events("Start free run"), SizeIs(1));
}

TEST_F(RunFlow, ALossCostsALifeAndTheRetryIsReported) {
    launch();
    tapChild("current");
    // The first pass starts from the marker, the second from the RETRY that ends the first.
    for (const char* lives : {"4/5", "3/5"}) {
        run(START_RUN);
        run(PAUSE);
        run("click GIVE UP\nuntil screen=loose_menu 60\nwait 4");
        EXPECT_TRUE(shows(lives));
        // With 4 lives left it is "life5" that was just lost. Its movie plays to the end, while
        // "life1", still held, stays on its first frame.
        const MovieClipPtr lost = movie().child("life" + std::to_string(PlayerData::get().lives() + 1));
        EXPECT_TRUE(lost->isPlaying());
        run("wait 90");
        EXPECT_EQ(lost->currentFrame(), lost->totalFrames());
        EXPECT_EQ(movie().child("life1")->currentFrame(), 1);
        run("click RETRY");
    }
    // The last RETRY has opened the level's screen once more, so it has to be left by BACK.
    run("wait 2\nclick BACK\nuntil screen=main 1");
    EXPECT_THAT(analytics(),
                AllOf(HasSubstr("Start campaign levels/levels_01.json"), HasSubstr(R"("Stars":-1)"),
                      HasSubstr(R"("Retry":"yes")"), HasSubstr(R"("Place":"campaign ")")));
}

TEST_F(RunFlow, ThePauseScreenSwitchesTheSoundAndTheBackKeyResumes) {
    launch();
    run("click START");
    run(START_RUN);
    run(PAUSE);
    run("tap 480 494");
    EXPECT_FALSE(Settings::get().sound());
    EXPECT_TRUE(SoundManager::get().masterMute());
    run("key back");
    EXPECT_TRUE(Main::getInst().playing);
    EXPECT_EQ(playtest::currentScreen(), "");
}

TEST_F(RunFlow, OnlyABetterScoreIsARecordAndItIsSavedAtOnce) {
    launch();
    PlayerData::get().setScores(500);
    const auto showResult = [&](int score) {
        // The score is handed over before the screen is opened, which reads it while being set up.
        FreeRunResultMenu::initData(score);
        open(MenuState::RUN_RESULT);
    };
    // Equal to the best score is no record, so the movie stays on frame 1.
    showResult(500);
    EXPECT_EQ(movie().currentFrame(), 1);

    showResult(730);
    EXPECT_EQ(PlayerData::get().scores(), 730);
    // By the second showing the profile's best is 730 already. The screen must still show the
    // record and the old 500, so it cannot simply compare the score with the profile again.
    for (int showing = 0; showing < 2; ++showing) {
        EXPECT_EQ(movie().currentFrame(), 2);
        EXPECT_THAT(game->snapshot().texts, IsSupersetOf({"730", "500"}));
        run("click SHOP\nwait 3\nkey back\nuntil screen=run_result 1\nwait 4");
    }
}

}  // namespace
