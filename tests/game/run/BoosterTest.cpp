/*
 * Starts boosters in real runs, by key, by direct call or by the buttons of a free run, then steps
 * frames and checks their clocks, the hero's motion and energy, and the stock. Speeds and
 * lifetimes are read from the game's parameters, so those expectations follow the tuning. Times
 * there are in seconds and are multiplied by 60 to get frames. The hero and the booster manager
 * live as long as the run, so each test starts one before it touches them.
 */
#include "engine/display/Image.h"
#include "game/run/BoosterManager.h"
#include "game/run/FreeRunLevel.h"
#include "game/run/RunFixture.h"
#include "game/run/hud/RunHud.h"

using namespace engine;
using namespace game;

namespace {

struct Boosters : RunFixture {
    static BoosterManager& boosters() { return BoosterManager::get(); }
    double tuning(const char* type, const char* key) { return params["boosters"][type][key]; }
    double lifetime(const char* type, const char* grade = "1") {
        return params["boosters"][type]["lifetime"][grade]["value"];
    }
    // Leaves touch 1 down when it returns. A caller that needs the thumb lifted has to release it.
    void hold(int frames) { game->run("press 1 100 300\nwait " + std::to_string(frames)); }

    // The stock goes in after launch(), which brings up the profile, and before the run begins.
    // With two of each, a second use would still be possible and would show in the count.
    void startFreeRunWithStock() {
        launch();
        profile().freeRunBoosters() = {{"heatstart", 2}, {"multiscore", 2}};
        startFreeRun();
    }
    static constexpr Point HEAD_START_BUTTON{440, 505};
    static constexpr Point DOUBLE_SCORE_BUTTON{520, 505};
};

TEST_F(Boosters, EachStartsByItsKeyLastsByItsGradeAndLeavesTheHeroAsItWas) {
    app.write("developer", "");
    startRun();
    const std::pair<const char*, char> keys[] = {{"gatling", 'g'}, {"plane", 'p'},       {"jetpack", 'j'},
                                                 {"nitro", 'n'},   {"double_gear", 'd'}, {"magnet", 'm'},
                                                 {"shield", 's'}};
    for (const auto& [type, letter] : keys) {
        SCOPED_TRACE(type);
        // The 2 is the grade, which is why the lifetime expected below is read under the key "2".
        profile().boosters()[type] = 2;
        game->key(letterKey(letter));
        const std::int64_t start = game->frame();
        EXPECT_TRUE(run().hud().boosterBar.isVisible());
        // Both thumbs are used while the booster is active, so the checks after its end also cover
        // what shooting and holding may leave behind.
        shoot();
        hold(50);
        game->release(1);
        ASSERT_TRUE(until([] { return !boosters().isActiveBooster(); }, 2000));
        // Two frames of slack either way: a lifetime of 10 seconds must end between frames 598 and
        // 602.
        EXPECT_NEAR(static_cast<double>(game->frame() - start), lifetime(type, "2") * 60, 2);
        game->step(60);
        EXPECT_FALSE(run().hud().boosterBar.isVisible());
        EXPECT_EQ(animation(), "walk");
        EXPECT_NEAR(hero().velocity().x, hero().calcSpeed(), 0.1);
        EXPECT_EQ(hero().look().anchor("shield").numChildren(), 0);
    }
}

TEST_F(Boosters, TheSameAgainRestartsTheClockAndAnotherReplacesIt) {
    startRun();
    boosters().boosterStart("magnet");
    game->step(100);
    boosters().boosterStart("magnet");
    // By now the first start is the lifetime plus 95 frames old, so the booster can still be
    // active only if the second start reset its clock.
    game->step(toInt(lifetime("magnet") * 60) - 5);
    EXPECT_TRUE(boosters().isActiveBooster());
    // Started twice, heard once: a restart of the same booster does not repeat the pickup sound.
    EXPECT_EQ(timesPlayed("pickup_magnet"), 1);
    boosters().boosterStart("shield");
    EXPECT_EQ(animation(), "walk");
}

TEST_F(Boosters, AShieldTakesAHitAndAnyOtherIsLostToOne) {
    startRun();
    // The booster is gone after the hit in both cases; what differs is the energy. The shield
    // leaves it at 3, so the jetpack's turn also begins from 3 and ends at 2.
    for (const auto& [type, energy] : {std::pair{"shield", 3}, {"jetpack", 2}}) {
        // After a hit the hero takes no damage for a while, so the second pass has to wait or its
        // hit would count for nothing.
        ASSERT_TRUE(until([] { return hero().acceptDamage(); }));
        boosters().boosterStart(type);
        hero().damage(1, {}, {});
        EXPECT_FALSE(boosters().isActiveBooster());
        EXPECT_EQ(hero().energy(), energy);
    }
}

TEST_F(Boosters, TheGunThatTheGatlingReplacedDuringABlinkComesBackClean) {
    startRun();
    // This shared pointer keeps the hero's own gun within reach while the gatling hangs on the
    // bone in its place.
    const auto gun = std::dynamic_pointer_cast<Image>(hero().getArmature().getBone("gun")->display());
    hero().makeInvincible(1);
    game->step(5);
    // The gun must be tinted at the moment it is replaced, else finding it white at the end would
    // prove nothing.
    ASSERT_NE(gun->color, WHITE);
    boosters().boosterStart("gatling");
    ASSERT_TRUE(until([] { return !boosters().isActiveBooster(); }));
    EXPECT_EQ(gun->color, WHITE);
}

TEST_F(Boosters, TheMagnetPullsNutsAlone) {
    // Both lie on the same spot, so distance cannot explain why one is collected and the other is
    // not.
    startRun(R"({"type": "coin", "x": 9, "y": 5}, {"type": "coin", "preset": "star", "x": 9, "y": 5})");
    boosters().boosterStart("magnet");
    game->step(150);
    EXPECT_EQ(nuts(), 1);
    EXPECT_EQ(stat("deactivate", "star"), 0);
}

TEST_F(Boosters, UmbrellaJetpackNitroAndGatlingAnswerTheThumbs) {
    startRun();
    boosters().boosterStart("plane");
    hold(35);
    EXPECT_NEAR(hero().velocity().y, tuning("plane", "planeSpeed"), 0.1);
    game->run("release 1\nwait 60");

    boosters().boosterStart("jetpack");
    hold(10);
    // The sign is the reverse of the plane's: holding makes the plane sink and the jetpack climb.
    // Held on, the hero stops where his y equals his height.
    EXPECT_NEAR(hero().velocity().y, -tuning("jetpack", "planeSpeed"), 0.1);
    game->step(150);
    EXPECT_EQ(hero().y(), hero().height());
    EXPECT_EQ(stat("hero", "jump"), 1);
    game->release(1);

    boosters().boosterStart("nitro");
    shoot();
    // Taken once the dash has begun, so that the check after ten frames shows him flying level.
    const double level = hero().y();
    game->step(10);
    EXPECT_NEAR(hero().velocity().x, tuning("nitro", "nitroSpeed"), 0.1);
    EXPECT_NEAR(hero().y(), level, 0.01);
    EXPECT_LT(run().camera().position().x, hero().x());
    // With nitro the shooting thumb dashes, so no shot is counted and the six below all come from
    // the gatling.
    EXPECT_EQ(stat("hero", "shoot"), 0);

    boosters().boosterStart("gatling");
    for (int shot = 0; shot < 6; ++shot)
        game->run("tap 800 300\nwait 4");
    EXPECT_EQ(stat("hero", "shoot"), 6);
}

TEST_F(Boosters, ADeadHeroGetsNoneSoTheRunStillEnds) {
    startFreeRunWithStock();
    // Three points are the hero's whole energy, so he is dead before the booster and the button
    // are tried.
    hero().damage(3, {}, {});
    boosters().boosterStart("jetpack");
    game->tap(HEAD_START_BUTTON);
    EXPECT_EQ(profile().freeRunBoosterCount("heatstart"), 2);
    EXPECT_TRUE(until([&] { return run().paused(); }, 200));
}

TEST_F(Boosters, TheHeadStartEndsTheCountdownActsOnceAndSteersOverATimedBooster) {
    startFreeRunWithStock();
    game->tap(HEAD_START_BUTTON);
    // The second tap must not spend another: the stock goes from 2 to 1 and stays there. The
    // double score tapped during the head start is not spent either.
    game->tap(HEAD_START_BUTTON);
    game->tap(DOUBLE_SCORE_BUTTON);
    EXPECT_EQ(profile().freeRunBoosterCount("heatstart"), 1);
    EXPECT_EQ(profile().freeRunBoosterCount("multiscore"), 2);

    // Stops about 20 frames before the head start ends, so nitro and jetpack are both started
    // within it and the jetpack outlasts it.
    game->step(toInt(common()["hero"]["heatStartTime"].get<double>() * 60) - 20);
    boosters().boosterStart("nitro");
    shoot();
    EXPECT_EQ(stat("hero", "shoot"), 1) << "no dash within the head start";
    boosters().boosterStart("jetpack");
    game->step(2);
    EXPECT_NEAR(hero().velocity().x, common()["hero"]["heatStartSpeed"].get<double>(), 0.1);
    ASSERT_TRUE(until([] { return !hero().heatStart(); }, 20));
    EXPECT_EQ(hero().energy(), 3);
    EXPECT_FALSE(hero().acceptDamage());
    hold(3);
    EXPECT_NEAR(hero().velocity().y, -tuning("jetpack", "planeSpeed"), 0.1);
}

TEST_F(Boosters, DoubleScoresCountAtOnceAndTheirMarkFliesToTheBar) {
    startFreeRunWithStock();
    game->tap(DOUBLE_SCORE_BUTTON);
    run().getLevel().addScores(50);
    // The 50 points already count as 100 here, while the mark may take up to 300 frames to reach
    // the bar.
    EXPECT_EQ(stat("freerun", "scores"), 100);
    EXPECT_TRUE(until([] { return run().hud().multipleScoreHud.has_value(); }, 300));
}

}  // namespace
