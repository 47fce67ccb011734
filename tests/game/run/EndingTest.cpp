/*
 * Plays runs to their ends, by a win, a death, a rescue offer or giving up, and checks what the
 * profile keeps: nuts, stars, lives and progress. Levels written as JSON force the outcome, with
 * traps for a death and an exit for a win. A run pauses when it offers a rescue, and the tests
 * wait for that pause before they accept, decline or let the time run out. Nuts picked up in a
 * campaign run stay apart from the profile's until the run is over.
 */
#include "engine/display/Stage.h"
#include "game/core/localization/Local.h"
#include "game/run/FreeRunLevel.h"
#include "game/run/RunFixture.h"

#include <limits>

using namespace engine;
using namespace game;
using namespace testing;

namespace {

struct Ending : RunFixture {
    void awaitOffer() {
        // The pause comes first; one more frame lets the offer appear before a test clicks on it.
        ASSERT_TRUE(until([] { return run().paused(); }));
        game->step();
    }
    void dieInFreeRun() {
        // A hero just rescued takes no damage for a while, so a second death has to wait until a
        // hit counts again.
        ASSERT_TRUE(until([] { return hero().acceptDamage(); }));
        hero().damage(3, {}, {});
        awaitOffer();
    }
    void startRescuableLevel(unsigned ownNuts) {
        launch();
        profile().setGears(ownNuts);
        // Three nuts lie before the traps, so the hero carries nuts of the run by the time he
        // dies.
        startLevel(std::string(R"({"type": "macro", "macroId": "coins3", "x": 2, "y": 1.9}, )") + THREE_TRAPS,
                   R"("buy4energy": true, )");
        // The offer of a fourth energy does not come up in every case, so it is declined only if a
        // popup is open. A click on a missing button would not find its text.
        if (!game->snapshot().popups.empty())
            game->click(Local::get("notbuy4energy"));
        game->run("until state=game 30");
    }
};

TEST_F(Ending, AWinBanksTheNutsOpensTheNextLevelAndNothingTakesItBack) {
    startRun(
        R"({"type": "macro", "macroId": "coins3", "x": 4, "y": 1.9}, {"type": "exit", "x": 10, "y": 12})");
    ASSERT_TRUE(until([] { return run().isFinishing(); }));
    // Deadly damage after the finish has begun must not undo the win; the five lives checked below
    // show that it did not.
    hero().damage(3, {}, {});
    while (GameState::getState()) {
        game->key(Key::Back);
        ASSERT_TRUE(Main::getInst().playing);
        // The key may have ended the run, so the state is looked up again before run() is used.
        if (GameState::getState() && run().paused())
            break;
    }
    game->run("until screen=win_menu 300");
    EXPECT_EQ(profile().gears(), 3U);
    EXPECT_EQ(profile().lives(), 5U);
    EXPECT_EQ(profile().currentLevel(), 1);
    EXPECT_TRUE(profile().isLevelCompleted(LEVEL));
    // A single child means that nothing of the run is left on the stage over the menu.
    EXPECT_EQ(Stage::get().numChildren(), 1);
}

TEST_F(Ending, ADeathCostsOneLife) {
    startRun(THREE_TRAPS);
    game->run("until screen=loose_menu 1500");
    EXPECT_EQ(profile().lives(), 4U);
    EXPECT_EQ(profile().currentLevel(), 0);
}

TEST_F(Ending, ALevelOutsideTheCampaignKeepsItsNutsAndNoProgress) {
    app.write(
        "levels/own.json",
        R"({"params": {}, "objects": [{"type": "coin", "x": 6, "y": 1.9}, {"type": "exit", "x": 9, "y": 12}]})");
    launch();
    Main::getInst().setState(std::make_shared<LoadingState>("levels/own.json", false));
    game->run("until screen=win_menu 900");
    EXPECT_EQ(profile().gears(), 1U);
    EXPECT_EQ(profile().currentLevel(), 0);
    EXPECT_THAT(profile().tasks(), IsEmpty());
}

TEST_F(Ending, ACampaignRescueIsPaidFromTheProfileThenTheRunAndComesOnce) {
    // The price is 40 and the profile holds 38, so the run pays the other 2 of its 3 nuts. That
    // leaves 0 in the profile and 1 in the run, which is banked after the loss.
    common()["lastChanceCampaignPrice"] = 40;
    startRescuableLevel(38);
    awaitOffer();
    game->click("SAVE ROBOT");
    EXPECT_EQ(profile().gears(), 0U);
    EXPECT_EQ(nuts(), 1);
    EXPECT_EQ(hero().energy(), 1);
    // The second death may pause the run briefly, but the loss screen must follow without another
    // offer being answered.
    EXPECT_TRUE(until([] { return run().paused() || hero().isDead(); }));
    game->run("until screen=loose_menu 120");
    EXPECT_EQ(profile().gears(), 1U);
    EXPECT_THAT(test::readFile(game->homeFolder() / "analytics.jsonl"),
                AllOf(HasSubstr("Rescue_\u0421ampaign"), HasSubstr(R"("Level":"levels/)"),
                      HasSubstr("Restart_Count")));
}

TEST_F(Ending, AnOfferThatCannotBePaidStaysUntilTimeIsUp) {
    startRescuableLevel(0);
    awaitOffer();
    // Neither the click that cannot be paid nor the tap in the corner, which pauses a run
    // elsewhere, may close the offer.
    game->run("click SAVE ROBOT\ntap 930 25\nwait 20");
    EXPECT_EQ(timesPlayed("menu_unavailible"), 1);
    EXPECT_TRUE(shows("SAVE ROBOT"));
    game->run("until screen=loose_menu 500");
    EXPECT_EQ(timesPlayed("countdown_"), 7);
    EXPECT_EQ(profile().lives(), 4U);
    EXPECT_EQ(Stage::get().numChildren(), 1);
}

TEST_F(Ending, FreeRunRescuesDoubleInPriceAndTheBackKeyDeclines) {
    common()["lastChancePrice"] = 100;
    launch();
    profile().setGears(1000);
    startFreeRun();
    // Each rescue doubles the price: 100, then 200, so the third offer, which is declined, must
    // show 400.
    for (const int price : {100, 200}) {
        dieInFreeRun();
        const double before = nuts();
        game->click("SAVE ROBOT");
        EXPECT_EQ(before - nuts(), price);
    }
    GameState::getLevelStatistic().actionApplied("deactivate", "star", 2);
    dieInFreeRun();
    const double left = nuts();
    EXPECT_TRUE(shows("400"));
    game->run("key back\nuntil screen=run_result 10");
    // In a free run nuts() includes the purse, so after the result the profile equals what the run
    // showed rather than the sum of both.
    EXPECT_EQ(profile().gears(), left);
    EXPECT_EQ(profile().stars(), 2);
    EXPECT_THAT(test::readFile(game->homeFolder() / "analytics.jsonl"),
                AllOf(HasSubstr("Rescue free run"), HasSubstr(R"("Count":2)")));
    EXPECT_EQ(profile().lives(), 4U);
}

TEST_F(Ending, AFreeRunShowsAFullPurseWholeAndBanksNoMoreThanItHolds) {
    // At the top of the unsigned range one more nut would wrap the purse round to 0. The stars are
    // a signed int at its own maximum, so the two added below must not be summed unchecked.
    constexpr unsigned NUTS = std::numeric_limits<unsigned>::max();
    launch();
    profile().setGears(NUTS);
    profile().setStars(std::numeric_limits<int>::max());
    startFreeRun();
    EXPECT_TRUE(shows(std::to_string(NUTS)));
    GameState::getLevelStatistic().actionApplied("deactivate", "star", 2);
    dieInFreeRun();
    game->run("key back\nuntil screen=run_result 10");
    EXPECT_EQ(profile().gears(), NUTS);
    EXPECT_EQ(profile().stars(), std::numeric_limits<int>::max());
}

TEST_F(Ending, TheFreeRunPausesResumesAndGivesUp) {
    launch();
    startFreeRun();
    game->run("wait 200\ntap 930 25\nwait 20");
    const double x = hero().x();
    // The hero keeps his x over 20 frames, which shows that the run stands still and not merely
    // that a menu is open.
    game->step(20);
    EXPECT_EQ(hero().x(), x);
    game->run("key back\nwait 5");
    EXPECT_GT(hero().x(), x);
    const auto& course = dynamic_cast<FreeRunLevel&>(run().getLevel());
    // The capture stores the score once, when the lambda is made, so the wait ends as soon as the
    // score has grown since the game resumed.
    ASSERT_TRUE(until([&, before = course.getTotalScores()] { return course.getTotalScores() > before; }));
    game->key(Key::Back);
    EXPECT_THAT(game->snapshot().texts, Contains(std::to_string(course.getTotalScores())).Times(2));
    game->run("click GIVE UP\nuntil screen=run_result 10");
    // Giving up a free run costs a life, just as dying in one does.
    EXPECT_EQ(profile().lives(), 4U);
    EXPECT_EQ(Stage::get().numChildren(), 1);
}

}  // namespace
