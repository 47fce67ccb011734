/*
 * Plays through the ways to gain lives, gates, the free run and a fourth energy: by video, by
 * waiting, by stars or by nuts. Each test sets the profile just at or below what an offer asks,
 * runs a script of clicks and checks the profile, the open pop-ups and the reported events. Events
 * pile up in the home folder's file over the whole test, restarts included, so the expected lists
 * hold everything reported so far, in order.
 */
#include "MenuFixture.h"
#include "game/core/Campaign.h"

using namespace engine;
using namespace game;
using namespace testing;

namespace {

// Needs an offer with a FREE button on the screen or about to come. The long wait lets the video
// run to its end, which is what earns the reward.
constexpr const char* WATCH_VIDEO = "wait 3\nclick FREE\nwait 155";
// Ends a video early, by its place on the screen, so nothing is earned.
constexpr const char* CLOSE_AD = "tap 914 44";

using Offers = MenuFixture;

TEST_F(Offers, LivesComeByVideoAndByWaitingAndThePopUpClosesWhenTheyAreFull) {
    launch();
    PlayerData::get().setLives(1);
    run("click START\nuntil screen=prelevel_menu 10\nwait 2\nclick START\nuntil state=game 200\nwait 30");
    run("key back\nuntil screen=pause 60\nwait 3\nclick GIVE UP\nuntil screen=loose_menu 60\nwait 4");
    // Giving up has cost the one life that was left, which is reported once.
    EXPECT_THAT(events("Lives finish"), SizeIs(1));
    PlayerData::get().setLives(0);
    // 600 - 322 = 278 seconds are 4:38, and the waits bring the pop-up's countdown to 4:37.
    run("clock 322\nkey back\nwait 5\nclick GET LIVES\nwait 3");
    EXPECT_THAT(game->snapshot().texts, IsSupersetOf({"04min", "37sec"}));

    run("click FREE\nwait 60");
    run(CLOSE_AD);
    EXPECT_EQ(PlayerData::get().lives(), 0U);
    run(WATCH_VIDEO);
    run("wait 90");
    // The whole video gives three lives, 0 to 3, so the third life's movie has played to its end
    // and the fourth still stands on its first frame.
    EXPECT_EQ(PlayerData::get().lives(), 3U);
    EXPECT_EQ(movie().child("life3")->currentFrame(), movie().child("life3")->totalFrames());
    EXPECT_EQ(movie().child("life4")->currentFrame(), 1);
    EXPECT_THAT(events("Lives buy"), ElementsAre(R"({"Way":"applifier"})"));
    // The video that was closed early counts as shown and clicked too, but only the finished one
    // as a purchase.
    EXPECT_THAT(events("Applifier shown"), SizeIs(2));
    EXPECT_THAT(events("Applifier click"), SizeIs(2));

    // 1200 seconds bring two lives, 3 + 2 = 5. The pop-up is still there shortly after and closes
    // by itself a little later.
    run("clock 1200\nwait 50");
    EXPECT_THAT(popups(), SizeIs(1));
    run("wait 90");
    EXPECT_THAT(popups(), IsEmpty());
    EXPECT_EQ(moviesShown(), 1);
    EXPECT_THAT(game->errors(), IsEmpty());
}

TEST_F(Offers, FullLivesLeaveThePopUpOpenUntilItsRequestHasEnded) {
    launch();
    PlayerData::get().setLives(0);
    run("wait 31\nclick GET LIVES\nwait 3");
    // Without a network, FREE leads to a connection box. 4000 seconds are more than the 3000 that
    // five lives take, so the lives fill up while that box is open.
    run("network down\nclick FREE\nclock 4000\nwait 300");
    EXPECT_EQ(moviesShown(), 0) << "the map would cover the box";
    // Cancelling ends the request, and only then may the pop-up close itself and the map come
    // back.
    run("click CANCEL\nwait 65");
    EXPECT_THAT(popups(), IsEmpty());
    EXPECT_TRUE(shows("5/5"));
    EXPECT_EQ(moviesShown(), 1);
}

TEST_F(Offers, AGateOpensByExactlyItsStarsOrByVideo) {
    launch();
    // `starsrequired` is optional and is read here only for indexes 5 and 10, which have a gate.
    const auto gateAt = [](int index) { return *Campaign::get().getAllLevels()[index].starsrequired; };
    // Exactly the number asked for, so a gate that wanted one star more would stay closed.
    PlayerData::get().setStars(gateAt(5));
    openMapAt(5);
    run("click UNLOCK\nuntil screen=unlock 1\nwait 3\nclick UNLOCK\nuntil screen=main 1");
    openMapAt(10);
    run("click UNLOCK\nuntil screen=unlock 1\nwait 3");
    // The stars held are still those of the first gate, so opening it has not spent them. Beside
    // them stands what the second gate asks.
    EXPECT_THAT(game->snapshot().texts,
                IsSupersetOf({std::to_string(gateAt(5)), std::to_string(gateAt(10))}));
    run(WATCH_VIDEO);
    EXPECT_EQ(playtest::currentScreen(), "main");
    EXPECT_THAT(events("Unlock_Campaign_levels_06"), ElementsAre(R"({"Way":"Stars"})"));
    EXPECT_THAT(events("Unlock_Campaign_levels_11"), ElementsAre(R"({"Way":"Applifier"})"));

    // Read back from the saved profile. Only the two keys matter here, so `_` accepts either state
    // of an opened gate.
    restart();
    EXPECT_THAT(PlayerData::get().unlockedLevels(), ElementsAre(Pair("levels_06", _), Pair("levels_11", _)));
}

TEST_F(Offers, TheFreeRunStartsOnceItIsOpenedUnlessNoLifeIsLeft) {
    launch();
    // The video opens the free run, but without a life the game offers to regenerate one instead
    // of starting.
    PlayerData::get().setLives(0);
    run("click FREE RUN");
    run(WATCH_VIDEO);
    // Leaving and returning to the app must not bring back a movie that a pop-up has hidden.
    run("deactivate\nactivate");
    EXPECT_THAT(popups(), ElementsAre("RegenerationMenu"));
    EXPECT_EQ(moviesShown(), 1) << "the gate's movie stays hidden";
    run("click BACK\nuntil screen=main 1\nwait 3");
    EXPECT_THAT(events("Start free run"), IsEmpty());

    // Closes the free run again, so that it can be opened a second time, now by stars and with
    // lives to play.
    PlayerData::get().resetPlayerData();
    PlayerData::get().setStars(100);
    run("click FREE RUN\nwait 3\nclick UNLOCK\nuntil state=game 200");
    EXPECT_THAT(events("Unlock_FreeRun"), ElementsAre(R"({"Way":"Applifier"})", R"({"Way":"Stars"})"));
    EXPECT_THAT(events("Start free run"), SizeIs(1));
}

// `buy4energy` makes the game offer the fourth energy before this level starts.
constexpr const char* OFFERING_LEVEL = R"({"params": {"startY": 2, "heroSpeedMult": 1}, "buy4energy": true,
                                         "objects": [{"type": "exit", "x": 30, "y": 12}]})";

TEST_F(Offers, TheFourthEnergyComesForNutsOrAVideo) {
    app.write("levels/hard.json", OFFERING_LEVEL);
    const struct {
        const char* script;
        double energy;
        unsigned nutsLeft;
    } cases[] = {{"click START", 3, 120}, {WATCH_VIDEO, 4, 120}, {"click GET", 4, 0}};
    for (const auto& [script, energy, nutsLeft] : cases) {
        TearDown();
        // Not through `launch`, which waits for the menu, whereas this game goes straight to the
        // level's offer. The home folder stays the same, so events of all three passes add up.
        game.emplace(playtest::Options{app.path(), home.path(), {"level=levels/hard.json"}});
        ASSERT_TRUE(game->stepUntil([&] { return shows("120"); }, 200));
        // One nut short, so GET must not sell, and neither that nor the back key may end the offer
        // that the script then answers.
        PlayerData::get().setGears(119);
        run("click GET\nkey back\nwait 30");
        PlayerData::get().setGears(120);
        run(script);
        run("until state=game 200\nwait 2");
        EXPECT_EQ(playtest::currentHero()->energy, energy) << script;
        EXPECT_EQ(PlayerData::get().gears(), nutsLeft) << script;
        EXPECT_EQ(moviesShown(), 0);
    }
    // Two entries for three passes, as declining reports nothing.
    EXPECT_THAT(events("Buy_Additional_Energy"),
                ElementsAre(R"({"Restart_Count":0,"Way":"Applifier","level":"levels/hard.json"})",
                            R"({"Restart_Count":0,"Way":"Cogs","level":"levels/hard.json"})"));
}

TEST_F(Offers, BackClosesAConnectionBoxOverTheFourthEnergyAndTheOfferGoesOn) {
    app.write("levels/hard.json", OFFERING_LEVEL);
    game.emplace(playtest::Options{app.path(), home.path(), {"level=levels/hard.json"}});
    ASSERT_TRUE(game->stepUntil([&] { return shows("120"); }, 200));
    run("network down\nclick FREE\nwait 60");
    ASSERT_TRUE(shows("Do you want turn on Internet Connection?"));
    // The back key closes only the box on top. A second one finds the offer itself and changes
    // nothing.
    run("key back\nwait 2");
    EXPECT_THAT(popups(), ElementsAre("BuyFouthEnergyMenu"));
    EXPECT_EQ(moviesShown(), 1);
    run("key back\nwait 2");
    EXPECT_THAT(popups(), ElementsAre("BuyFouthEnergyMenu")) << "the offer keeps to its buttons";
    run(std::string("network up\n") + WATCH_VIDEO);
    run("until state=game 200\nwait 2");
    EXPECT_EQ(playtest::currentHero()->energy, 4);
}

}  // namespace
