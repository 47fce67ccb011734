/*
 * Spoils one file of the package per test, plays through the place that needs it, and checks that
 * the player loses nothing and can go on. The helpers write the spoilt file and note in a shared
 * field the words that the error must contain; the fixture looks for them once the game has shut
 * down. They have to be called before the game is launched. The last test stands apart: it spoils
 * a parameter, which ends the program instead.
 */
#include "engine/codec/Zip.h"
#include "engine/display/Stage.h"
#include "engine/movie/MovieClip.h"
#include "game/core/localization/Local.h"
#include "game/menu/MenuState.h"
#include "game/menu/results/WinScreenMenu.h"
#include "game/run/BoosterManager.h"
#include "game/run/RunFixture.h"

#include <filesystem>
#include <regex>

using namespace engine;
using namespace game;
using namespace testing;

namespace {

/// A handler that meets a fault of the package gives nothing and takes nothing, and the game goes on by the
/// road that it takes without the thing that could not be built. The fault is never hidden.
struct HalfDone : RunFixture {
    // Shuts the game down before reading its errors, so that faults reported on the way out count
    // too. A test that never got as far as a game has nothing to check.
    void TearDown() override {
        if (!game)
            return;
        game->shutDown();
        EXPECT_THAT(game->errors(), Contains(HasSubstr(cause)));
    }

    /// Bytes that do not decode, in place of a file that the parameters may name: the start-up check finds it
    /// there, and only its loader can tell.
    void damage(const char* file) {
        // Replaces the file in the test's own copy of the package, under the same path.
        app.write(file, "not an animation");
        cause = file;
    }
    /// An animation file that decodes, but whose bone has another name, as an export of a renamed layer.
    void renameBone(const char* file, const std::string& bone) {
        rename(file, bone);
        cause = "Failed to find bone " + bone;
    }
    /// A movie that decodes, but whose instance has another name.
    void renameInstance(const char* file, const std::string& instance) {
        rename(file, instance);
        // Has to agree word for word with the message that the game reports, quotes included.
        cause = "Movie " + std::string(file) + " has no child \"" + instance + '"';
    }

    // Part of the error expected at the end. Each test sets it through one of the helpers above,
    // and a second call would replace the first expectation.
    std::string cause;

private:
    // Unpacks the archive, renames in its description and packs it again; the other entries keep
    // their bytes. The quotes belong to the pattern, so "booster" is replaced but "booster_left"
    // is not. The name is used as a regular expression, so characters special to one would not be
    // taken literally.
    void rename(const char* file, const std::string& name) {
        std::vector<ZipEntry> entries = readZip(asBytes(test::readFile(app.path() / file)));
        for (ZipEntry& entry : entries)
            if (entry.name == "description.json")
                entry.data = toBytes(std::regex_replace(std::string(asText(entry.data)),
                                                        std::regex('"' + name + '"'), R"("renamed")"));
        const Bytes archive = writeZip(entries);
        app.write(file, asText(archive));
    }
};

TEST_F(HalfDone, ASurpriseBoxThatCannotBeBuiltCostsNoNutsAndLeavesTheShopOpen) {
    damage("swf/menu/surprise_box.swf");
    launch();
    profile().setGears(1000);
    // The whole profile is compared, so a change in any saved value shows, not only one in the
    // nuts.
    const Json before = profile().profile().toJson();
    game->run("click SHOP\nwait 3\ntap 850 200\nwait 3");
    EXPECT_EQ(profile().profile().toJson(), before) << "neither the price nor a prize";
    EXPECT_THAT(game->snapshot().popups, IsEmpty());
    game->run("click BACK\nuntil screen=main 10");
}

TEST_F(HalfDone, ASurpriseBoxThatCannotBeOpenedCostsNoNutsAndLeavesNothingOverTheShop) {
    // Unlike in the test before, the file loads and the box can be built. The fault appears only
    // when the missing child is looked up, by which time there is something to clear away.
    renameInstance("swf/menu/surprise_box.swf", "target");
    launch();
    profile().setGears(1000);
    const Json before = profile().profile().toJson();
    game->run("click SHOP\nwait 3\ntap 850 200\nwait 3");
    EXPECT_EQ(profile().profile().toJson(), before) << "neither the price nor a prize";
    EXPECT_THAT(game->snapshot().popups, IsEmpty());
}

TEST_F(HalfDone, ASurpriseBoxWithoutItsContinueButtonClosesOnceItHasShownThePrize) {
    renameInstance("swf/menu/surprise_box.swf", "continue_button");
    // With a single prize in the table the draw is certain, so the nuts at the end can be worked
    // out.
    common()["chest"]["probability"] = {{"small_nuts", 1}};
    launch();
    profile().setGears(1000);
    game->run("click SHOP\nwait 3\ntap 850 200\nwait 100");
    // Both at() and the cast to a reference throw if the box is not there, so the test stops here
    // rather than tapping at nothing.
    const auto& box = dynamic_cast<MovieClip&>(*Stage::get().movieLayer().children().at(0));
    game->tap(box.getChildByName("target")->getBounds(nullptr).centre());
    game->run("wait 150");
    // Without its button nothing can be clicked to close the box, so it has to go by itself.
    EXPECT_THAT(game->snapshot().popups, IsEmpty());
    // The price is paid and the prize is added, both as the parameters give them: a price of 300
    // and a prize of 100 would leave 800.
    EXPECT_EQ(profile().gears(),
              1000 - params["params"]["common"]["chest"]["price"].get<unsigned>() +
                  params["params"]["common"]["chest"]["cogs_count"]["small_nuts"].get<unsigned>());
    game->run("click BACK\nuntil screen=main 10");
}

TEST_F(HalfDone, AWinScreenWhoseSurpriseBoxCannotBeShownGoesOnToTheMap) {
    damage("swf/menu/surprise_box.swf");
    launch();
    const Json before = profile().profile().toJson();
    // The result is set before the menu state is made, as the win screen is opened here without a
    // run to supply it.
    WinScreenMenu::initData(true);
    Main::getInst().setState(std::make_shared<MenuState>(MenuState::WIN));
    game->run("wait 4\nclick TO MAP\nuntil screen=main 10");
    EXPECT_EQ(profile().profile().toJson(), before);
}

TEST_F(HalfDone, AFourthEnergyOfferWithoutItsMovieStillLetsThePlayerChooseAndTheRunStarts) {
    damage("swf/menu/addEnergyScreen.swf");
    launch();
    profile().setGears(1000);
    startLevel(FAR_EXIT, R"("buy4energy": true, )");
    // The choice must still be there to click although the movie is not. Declining leaves the
    // usual three energy and the full purse.
    game->click(Local::get("notbuy4energy"));
    game->run("until state=game 30\nwait 2");
    EXPECT_THAT(game->snapshot().popups, IsEmpty());
    EXPECT_EQ(hero().energy(), 3);
    EXPECT_EQ(profile().gears(), 1000U);
}

TEST_F(HalfDone, ARescueOfferThatCannotBeBuiltEndsTheRunAsALoss) {
    damage("swf/hud/last_chance.swf");
    launch();
    profile().setGears(1000);
    startLevel(THREE_TRAPS, R"("buy4energy": true, )");
    game->click(Local::get("notbuy4energy"));
    game->run("until state=game 30\nuntil screen=loose_menu 1500");
    EXPECT_EQ(profile().lives(), 4U);
    // The hero could have paid for a rescue, so the untouched 1000 shows that an offer which
    // failed to open took nothing.
    EXPECT_EQ(profile().gears(), 1000U);
}

TEST_F(HalfDone, ABoosterBoxWhoseBoosterCannotStartIsNotUsedUp) {
    renameBone("swf/hud/booster_left.swf", "booster");
    startRun(R"({"type": "coin", "preset": "magnet_box", "x": 6, "y": 1.9}, )" + std::string(FAR_EXIT));
    // One unit of the level is 60 of the hero's: the box at 6 lies at 360, so at 600 he is well
    // past it.
    ASSERT_TRUE(until([] { return hero().x() > 10 * 60; }));
    EXPECT_EQ(stat("collect", "boosters"), 0);
    EXPECT_FALSE(BoosterManager::get().isActiveBooster());
}

TEST_F(HalfDone, AStartBoosterThatCannotBeBuiltStaysInStock) {
    damage("swf/boosters/hero_booster_bkg.swf");
    launch();
    profile().freeRunBoosters() = {{"heatstart", 1}, {"multiscore", 1}};
    startFreeRun();
    // The broken booster is tapped first, so that the head start is then tried in a game that has
    // already met the fault.
    game->tap({520, 505});
    EXPECT_EQ(profile().freeRunBoosterCount("multiscore"), 1);
    EXPECT_EQ(profile().freeRunBoosterCount("heatstart"), 1);
    game->tap({440, 505});
    EXPECT_EQ(profile().freeRunBoosterCount("heatstart"), 0) << "the other one still works";
}

// Uses its own driver instead of the fixture, because the game is expected to fail before a menu
// appears.
TEST(FatalError, NamesTheFileAndTheKeyAndReachesAnalyticsFirst) {
    Json params = parseJson(test::readFile(test::packageDir() / Params::ALL_PARAMS_FILE));
    params["params"]["common"]["hero"]["width"] = "wide";
    test::TempDir app;
    app.mirror(test::packageDir());
    // Written after the mirroring, so that the spoilt parameters replace the copied ones.
    app.write(Params::ALL_PARAMS_FILE, params.dump());
    playtest::Driver game({.appFolder = app.path()});
    // The script cannot reach its goal and may throw for that reason. The exception is dropped, as
    // the exit status and the texts below are what count.
    try {
        game.run("until state=menu 100");
    } catch (const playtest::PlaytestError&) {
    }
    ASSERT_EQ(game.exitStatus(), EXIT_FAILURE);
    const std::string shown = game.platform().shownError;
    EXPECT_THAT(
        shown,
        HasSubstr(R"(data/allParams.json: params/common/hero/width: must be a number, not the text "wide")"));
    // The error must be in the analytics file although the program ended on it, so it has to be
    // written before the exit.
    EXPECT_THAT(test::readFile(game.homeFolder() / "analytics.jsonl"),
                AllOf(HasSubstr(R"("type":"error")"), HasSubstr(R"(hero/width: must be a number)")));
    EXPECT_THAT(game.uncaughtErrors(), IsEmpty());
}

}  // namespace
