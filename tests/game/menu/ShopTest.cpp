/*
 * Buys in the shop, opens surprise boxes and chooses heroes in the garage, and checks what the
 * profile holds afterwards, often after a restart that reads it back from disk. Purchases are taps
 * on fixed places, so it matters how far the list has been scrolled. Where a test needs a certain
 * prize it sets the draw's weights through `tune` before the launch, or calls `Prize` directly.
 */
#include "MenuFixture.h"
#include "game/core/HeroManager.h"
#include "game/core/TokenItems.h"
#include "game/menu/surprise_box/Prize.h"
#include "game/run/BoosterManager.h"
#include "game/shared/Params.h"

#include <limits>

using namespace engine;
using namespace game;
using namespace testing;

namespace {

constexpr const char* BUY_CHEST = "tap 850 200\nwait 3";
constexpr const char* BUY_HEAD_START = "tap 850 385";
/// Comes down on the chest's buy button, and leaves the first upgrade's there.
constexpr const char* SCROLL_TO_UPGRADES =
    "press 1 850 200\nmove 1 850 180\nmove 1 850 -310\nwait 20\nrelease 1\nwait 10";
// The same place as the chest's button, so without `SCROLL_TO_UPGRADES` first this buys a chest.
constexpr const char* BUY_UPGRADE = "tap 850 200";

class Shop : public MenuFixture {
protected:
    // Sets the nuts rather than adding to them, and expects the map or another screen with a SHOP
    // button.
    void enterWith(unsigned nuts) {
        PlayerData::get().setGears(nuts);
        run("click SHOP\nwait 3");
    }
    // Only draws and grants nothing, so the profile, and with it the odds, stays the same over all
    // 1000 draws. An empty key counts the draws that found no prize.
    static std::map<std::string, int> tally() {
        std::map<std::string, int> counts;
        for (int i = 0; i < 1000; ++i)
            ++counts[Prize::calcPrize()];
        return counts;
    }
};

TEST_F(Shop, SellsDownToTheLastNutButNotToAFingerThatScrolls) {
    launch();
    // The price of a head start and of the magnet's next two grades.
    enterWith(300 + 150 + 350);
    run(BUY_HEAD_START);
    // The finger comes down on the chest's buy button and then drags, which must not buy. 800 -
    // 300 = 500 nuts are therefore still there.
    run(SCROLL_TO_UPGRADES);
    EXPECT_EQ(PlayerData::get().gears(), 500U);
    // 500 - 150 - 350 = 0, so the third tap finds no nuts for the price of 700 and only plays the
    // refusal sound.
    for (int i = 0; i < 3; ++i)
        run(BUY_UPGRADE);
    EXPECT_TRUE(shows("700"));
    EXPECT_EQ(timesPlayed("unavail"), 1);
    EXPECT_THAT(events("Upgrade"),
                ElementsAre(HasSubstr(R"("magnet":2)"),
                            AllOf(HasSubstr(R"("magnet":3)"), HasSubstr(R"("heatstart":-1)"),
                                  HasSubstr(R"("type":"magnet")"))));

    restart();
    EXPECT_EQ(PlayerData::get().gears(), 0U);
    EXPECT_EQ(PlayerData::get().boosterGrade("magnet"), 3);
    EXPECT_EQ(PlayerData::get().freeRunBoosterCount("heatstart"), 1);

    // Grade 6 is the top, so even 9000 nuts buy nothing more.
    PlayerData::get().boosters()["magnet"] = 6;
    enterWith(9000);
    run(SCROLL_TO_UPGRADES);
    run(BUY_UPGRADE);
    EXPECT_EQ(PlayerData::get().gears(), 9000U) << "the top grade is not for sale";
}

TEST_F(Shop, ABoxWithNothingToDrawHoldsNutsWhichAreGrantedBeforeItOpens) {
    // The one token that it could draw, the player has enough of already.
    tune(R"({"chest": {"probability": {"small_nuts": 0, "medium_nuts": 0, "big_nuts": 0, "heatstart": 0,
             "multiscore": 0, "paperbird": 0, "blueboot": 1, "collectible": 0}}})");
    launch();
    TokenItems::get().setCount("blueboot", 20);
    enterWith(200);
    run(BUY_CHEST);
    // 200 - 200 for the box + 60 that it holds. They are there before the box is opened, so a game
    // ended in between loses nothing.
    EXPECT_EQ(PlayerData::get().gears(), 60U);
    run("wait 100");
    EXPECT_TRUE(shows("TAP TO OPEN"));
    tapChild("target");
    run("wait 150");
    EXPECT_THAT(game->snapshot().texts, IsSupersetOf({"Handful of Nuts", "CONTINUE"}));
    tapChild("continue_button");
    run("wait 20");
    EXPECT_THAT(popups(), IsEmpty());
    EXPECT_EQ(moviesShown(), 0);
    EXPECT_THAT(game->errors(), IsEmpty());
}

TEST_F(Shop, TheDrawFollowsTheWeightsAndLeavesOutWhatThePlayerHasEnoughOf) {
    tune(R"({"chest": {"probability": {"small_nuts": 0, "medium_nuts": 0, "big_nuts": 0, "heatstart": 0,
             "multiscore": 0, "paperbird": 0, "blueboot": 1, "collectible": 1}}})");
    launch();
    // Equal weights make 500 of 1000 draws likely. The standard deviation is about 16, so a margin
    // of 60 is nearly four of them and chance rarely breaks it.
    EXPECT_NEAR(tally()["blueboot"], 500, 60);

    // The hero needs 20: the first grant makes 19 and changes nothing, the second completes the
    // set and makes the garage blink.
    TokenItems::get().setCount("blueboot", 18);
    for (const bool complete : {false, true}) {
        Prize::prizeApplier().at("blueboot").grant();
        EXPECT_EQ(Params::blinkGarage(), complete);
    }
    // The boots are complete and drop out, so only trophies can be drawn. Seven draws give seven
    // different ones, as those already found are left out too.
    for (int trophy = 0; trophy < 7; ++trophy)
        Prize::prizeApplier().at(Prize::calcPrize()).grant();
    EXPECT_THAT(PlayerData::get().trophy(), SizeIs(7));
    // Nothing is left to draw, so each draw gives the empty key.
    EXPECT_THAT(tally(), ElementsAre(Pair("", 1000)));
}

TEST_F(Shop, EveryPrizeHasItsTextsAndItsPicture) {
    launch();
    enterWith(200);
    run(BUY_CHEST);
    for (const auto& [key, prize] : Prize::prizeApplier()) {
        // The box's movie needs a frame labelled with each prize's key, or there would be no
        // picture to show for it.
        EXPECT_TRUE(movie().child("target")->frameOf(key)) << key;
        EXPECT_THAT(prize.name + prize.descr, Not(HasSubstr("["))) << key;
    }
}

TEST_F(Shop, AProfileAtTheTopOfEveryRangePlaysOnAndKeepsEachCountThere) {
    constexpr int TOP = std::numeric_limits<int>::max();
    constexpr unsigned NUTS = std::numeric_limits<unsigned>::max();
    // The box gives a head start, which the player holds as many of as a count can.
    tune(R"({"chest": {"probability": {"small_nuts": 0, "medium_nuts": 0, "big_nuts": 0, "heatstart": 1,
             "multiscore": 0, "paperbird": 0, "blueboot": 0, "collectible": 0}}})");
    app.write("developer", "");
    launch();
    PlayerData& player = PlayerData::get();
    // Countable boosters are kept as a number of pieces, the others as a grade, and each kind has
    // its own map in the profile.
    for (const auto& [id, booster] : BoosterManager::get().getAllBoosters().members())
        (booster.text("countable", "") == "yes" ? player.freeRunBoosters() : player.boosters())[id] = TOP;
    for (const auto& token : Params::get()["tokenlist"].members())
        player.tokenItems()[token.key] = TOP;
    // A stored 2^31 reads as the lowest count, which is as far from a hero's need as a count can be.
    player.tokenItems()["paperbird"] = std::numeric_limits<int>::min();
    player.setStars(TOP);
    player.setGears(NUTS);
    // Saves the extreme values and reads them back, before anything is added to them.
    restart();

    run("click SHOP\nwait 3");
    run(BUY_HEAD_START);
    run(BUY_CHEST);
    EXPECT_EQ(PlayerData::get().freeRunBoosterCount("heatstart"), TOP) << "bought, and the box's prize";
    run("key back\nwait 3");
    run(SCROLL_TO_UPGRADES);
    run(BUY_UPGRADE);
    // 300 for the head start and 200 for the box were paid although the count could not grow. The
    // upgrade was refused and cost nothing.
    EXPECT_EQ(PlayerData::get().gears(), NUTS - 300 - 200) << "no grade above the top is for sale";
    // Grants each prize once on top of the full counts. Only "paperbird" has room, and goes from
    // the lowest value to one above it.
    for (const auto& [key, prize] : Prize::prizeApplier())
        prize.grant();

    run("key back\nwait 5\nclick DEV\nclick cheats");
    select(5, "add heatstart booster");
    run("click cheats");
    // More boots, nuts and stars than a count can hold. Each has to stop at its limit, since an
    // unsigned sum that wrapped round would leave the player with few nuts.
    for (const auto& [row, cheat] :
         {std::pair{10, "add 20 boots"}, {12, "add 10k nuts"}, {13, "add 10 stars"}})
        select(row, cheat);
    EXPECT_THAT(game->errors(), IsEmpty());

    restart();
    // Read after a restart, so the limits hold in the saved file and not merely in memory.
    const Profile& saved = PlayerData::get().profile();
    EXPECT_EQ(saved.gears, NUTS);
    EXPECT_EQ(saved.stars, TOP);
    EXPECT_THAT(saved.boosters, AllOf(SizeIs(7), Each(Pair(_, TOP))));
    EXPECT_THAT(saved.freeRunBoosters, ElementsAre(Pair("heatstart", TOP), Pair("multiscore", TOP)));
    EXPECT_THAT(saved.tokenItems,
                ElementsAre(Pair("blueboot", TOP), Pair("paperbird", std::numeric_limits<int>::min() + 1)));
}

using Garage = MenuFixture;

TEST_F(Garage, OnlyAnUnlockedHeroCanBeChosenAndTheChoiceIsReportedOnce) {
    launch();
    // 20 boots are enough to unlock "stomper", while 7 of the other token leave "pip" locked.
    TokenItems::get().setCount("blueboot", 20);
    TokenItems::get().setCount("paperbird", 7);
    PlayerData::get().trophy() = {"trophy_wrench"};
    // The tap falls on the locked "pip", so the hero stays the one chosen before.
    run("click GARAGE\nwait 5\ntap 750 250");
    EXPECT_THAT(game->snapshot().texts, IsSupersetOf({"7", "20"}));
    EXPECT_EQ(HeroManager::get().currentHero(), "brakko");

    run("tap 480 250\nclick TROPHIES\nwait 3");
    EXPECT_THAT(game->snapshot().texts, IsSupersetOf({"Wrench", "Find this trophy inside Surprise Box"}));
    run("click GARAGE\nwait 5\nclick TO MAP\nuntil screen=main 1");
    // The garage is opened a second time after the choice, which must not report it again.
    EXPECT_THAT(events("HeroUnlocked"), ElementsAre(R"({"hero":"stomper"})"));
    EXPECT_THAT(events("HeroChanged"), ElementsAre(R"({"hero":"stomper"})"));

    restart();
    EXPECT_EQ(HeroManager::get().currentHero(), "stomper");
    // A whole run with the new hero, to see that it plays without errors.
    run("click START\nuntil screen=prelevel_menu 10\nwait 2\nclick START\nuntil screen=win_menu 1000");
    EXPECT_THAT(game->errors(), IsEmpty());
}

TEST_F(Garage, MissingPicturesLeaveTheRestWorking) {
    // Written before the launch, so the game meets files that exist but cannot be read as
    // pictures. Choosing a hero and looking at the trophies have to work all the same.
    for (const char* file : {"swf/menu/avatar_stomper.swf", "assets/task.atf"})
        app.write(file, "spoilt");
    launch();
    TokenItems::get().setCount("paperbird", 20);
    run("click GARAGE\nwait 5\ntap 750 250\nclick TROPHIES\nwait 3");
    EXPECT_EQ(HeroManager::get().currentHero(), "pip");
    EXPECT_TRUE(shows("Find this trophy inside Surprise Box"));
}

}  // namespace
