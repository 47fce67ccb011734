/*
 * Drives a real run frame by frame and measures how the hero jumps, shoots, scrolls, takes hits
 * and answers touches beside the stage. A test changes parameters or the screen first, then starts
 * a run, then sends touches or script lines and compares the hero's state or the level statistic
 * with a number. That order matters, because the launch inside startRun() writes the parameters to
 * disk and hands the screen to the game.
 */
#include "engine/runtime/Runtime.h"
#include "game/run/BoosterManager.h"
#include "game/run/RunFixture.h"

using namespace engine;
using namespace game;

namespace {

struct HeroTest : RunFixture {
    /// Of the way up from here, in frames of that length.
    double rise(double frameTime = 1.0 / 60) {
        // y grows downwards, so the highest point is the smallest y and a climb gives a positive
        // result: from 400 up to 250 is 150.
        const double ground = hero().y();
        double top = ground;
        // Half a second has to reach past the top of the jump; that is about 30 steps at 1/60 and
        // about 10 at 1/20.
        for (double time = 0; time < 0.5; time += frameTime) {
            Runtime::get().step(frameTime);
            top = std::min(top, hero().y());
        }
        return ground - top;
    }
};

TEST_F(HeroTest, APressActsInTheNextFrameAndAJumpHasItsHeightAtAnyFrameRate) {
    startRun();
    const double height = common()["hero"]["jump1"]["height"];
    for (const double frameTime : {1.0 / 60, 1.0 / 20}) {
        // 479 is the last column of the left half of the 960 wide stage and still jumps; at 480 a
        // tap shoots. The press is held while the rise is measured.
        game->press(1, {479, 300});
        Runtime::get().step(frameTime);
        EXPECT_LT(hero().velocity().y, 0);
        EXPECT_NEAR(rise(frameTime), height, height * 0.05);
        game->release(1);
        // The second round must begin on the floor, or its press would be a jump in the air.
        ASSERT_TRUE(until([] { return hero().onGround(); }));
    }
    EXPECT_EQ(animation(), "walk");
}

TEST_F(HeroTest, ItJumpsTwiceBetweenLandingsByTouchOrKey) {
    startRun();
    // Four tries in one flight, touch and key mixed, count as two jumps. Only after the landing,
    // within the 70 frames below, is a third one accepted.
    game->run("tap 100 300\nwait 8\nkey space\nwait 8\ntap 100 300\nkey space");
    EXPECT_EQ(stat("hero", "jump"), 2);
    game->run("wait 70\nkey space");
    EXPECT_EQ(stat("hero", "jump"), 3);
}

TEST_F(HeroTest, ShotsAreLimitedInRateAndInNumber) {
    common()["hero"]["maxBullets"] = 2;
    startRun();
    // Three orders in a row give one shot, since the later two come too soon after it.
    game->run("tap 480 300\ntap 480 300\nkey ctrl");
    EXPECT_EQ(stat("hero", "shoot"), 1);
    // At 12 frames apart the rate no longer hinders: the first key fires the second bullet, and
    // the next is refused because two are already out. After 40 more frames there is room again.
    game->run("wait 12\nkey ctrl\nwait 12\nkey ctrl");
    EXPECT_EQ(stat("hero", "shoot"), 2);
    game->run("wait 40\nkey ctrl");
    EXPECT_EQ(stat("hero", "shoot"), 3);
}

TEST_F(HeroTest, TheScrollIsEvenAndASlowMachineDoesNotSlowTheRun) {
    startRun();
    const double speed = hero().calcSpeed();
    for (int frame = 0; frame < 200; ++frame) {
        const double before = run().cameraLeft();
        game->step();
        ASSERT_NEAR(run().cameraLeft() - before, speed / 60, 0.01);
    }
    // A frame of 0.25 s counts in full, one of 2 s only as 0.666 s, so a long stall cannot carry
    // the hero arbitrarily far. The tolerance is a third of the way made in 1/60 s.
    for (const auto& [frameTime, counted] : {std::pair{0.25, 0.25}, {2.0, 0.666}}) {
        const double before = hero().x();
        Runtime::get().step(frameTime);
        EXPECT_NEAR(hero().x() - before, speed * counted, speed / 180);
    }
}

TEST_F(HeroTest, AWallThrowsItBackAndHitsAgainWhenItsSafetyEnds) {
    startRun(R"({"type": "platform", "preset": "container", "x": 6, "y": 3, "width": 249})");
    ASSERT_TRUE(until([] { return hero().energy() == 2; }));
    EXPECT_LT(hero().velocity().x, 0);
    // While it is being thrown back a jump is ignored, so the statistic stays at 0.
    jump();
    EXPECT_EQ(stat("hero", "jump"), 0);

    const std::int64_t hitAt = game->frame();
    ASSERT_TRUE(until([] { return hero().energy() == 1; }));
    const Record tuning = Params::get()["hero"];
    const double safe = tuning.number("collisionReactionTime") + tuning.number("collisionPauseTime") +
                        tuning.number("invincibleTime");
    // The three times follow one another, and their sum in seconds times 60 gives frames. Counting
    // starts only after the attempted jump, so the tolerance of 6 must also cover the frames spent
    // on that.
    EXPECT_NEAR(static_cast<double>(game->frame() - hitAt), safe * 60, 6);
}

TEST_F(HeroTest, CratesCostOneHitAndNeverHoldItUp) {
    // A stack, and the upper crate of one whose lower has been shot, which it meets corner first.
    startRun(
        R"({"type": "box", "x": 6, "y": 2}, {"type": "box", "x": 6, "y": 3}, {"type": "box", "x": 24, "y": 3})");
    // A cell is 60 pixels, so 540 lies past the stack at x 6 and 1620 past the crate at x 24.
    // Energy falls 3, 2, 1: the stack costs one hit, not two. A hero held up by a crate would miss
    // the limit of 300 frames.
    for (const auto& [x, energy] : {std::pair{9 * 60, 2}, {27 * 60, 1}}) {
        ASSERT_TRUE(until([x = x] { return hero().x() > x; }, 300));
        EXPECT_EQ(hero().energy(), energy);
    }
}

TEST_F(HeroTest, AHarmlessHitIsNotCountedAndAnOmnipotentHeroKeepsItsEnergy) {
    startRun();
    hero().damage(0, {}, {});
    EXPECT_EQ(stat("hero", "damage"), 0);
    // Even a hit of 0 may be followed by a time in which damage is refused, so the next one waits
    // until it is accepted.
    ASSERT_TRUE(until([] { return hero().acceptDamage(); }));
    Hero::setOmnipotent(true);
    hero().damage(5, {}, {});
    // The statistic adds up the amount of damage, not the number of hits, and does so even though
    // the energy stays at 3.
    EXPECT_EQ(stat("hero", "damage"), 5);
    EXPECT_EQ(hero().energy(), 3);
}

// Points are in stage coordinates, so a bar has negative ones or ones beyond the stage's size.
// Wide: 1080 / 540 is a scale of 2, 2560 / 2 = 1280, and (1280 - 960) / 2 = 160. Tall: 1080 / 960
// = 1.125, 1920 / 1.125 = 1706, and (1706 - 720) / 2 = 493.
struct InABar {
    const char* name;
    Size screen;
    Point jumpAt;  ///< in the bar on the left or above
    Point shotAt;  ///< in the bar on the right or below
};

struct HeroInBars : RunFixture, testing::WithParamInterface<InABar> {};

// Beside the 960 by 540 stage at 21:9 lie bars 160 pixels wide; above and below the 960 by 720 one at 9:16,
// 493 pixels high.
INSTANTIATE_TEST_SUITE_P(Screens, HeroInBars,
                         testing::Values(InABar{"Wide", {2560, 1080}, {-150, 300}, {960 + 150, 300}},
                                         InABar{"Tall", {1080, 1920}, {100, -200}, {800, 720 + 200}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(HeroInBars, ATapThereActsAsOnTheEdgeOfTheStageAndAHoldThatMovesThereStillEnds) {
    screen = GetParam().screen;
    startRun();
    game->tap(GetParam().jumpAt);
    EXPECT_EQ(stat("hero", "jump"), 1);
    game->tap(GetParam().shotAt);
    EXPECT_EQ(stat("hero", "shoot"), 1);
    EXPECT_EQ(stat("hero", "jump"), 1);

    BoosterManager::get().boosterStart("jetpack");
    // Negative because climbing lowers y.
    const double climb = -params["boosters"]["jetpack"]["planeSpeed"].get<double>();
    game->run("press 1 100 300\nwait 10");
    // The finger slides off the stage while it is held; the climb must go on until the release,
    // and the release must still be noticed out there.
    game->move(1, GetParam().jumpAt);
    game->step(5);
    EXPECT_NEAR(hero().velocity().y, climb, 0.1);
    game->release(1);
    game->step(2);
    EXPECT_GE(hero().velocity().y, 0);
}

}  // namespace
