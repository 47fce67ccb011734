#include "game/core/localization/Local.h"
#include "game/run/BoosterManager.h"
#include "game/run/RunFixture.h"

#include <filesystem>

using namespace engine;
using namespace game;
using namespace testing;

namespace {

/// A handler that meets a fault of the package gives nothing and takes nothing, and the game goes on by the
/// road that it takes without the thing that could not be built. The fault is never hidden.
struct HalfDone : RunFixture {
    void TearDown() override {
        if (!game)
            return;
        game->shutDown();
        EXPECT_THAT(game->uncaughtErrors(), Contains(HasSubstr(cause)));
    }

    /// Puts a value of the wrong type at a key path of the parameters.
    void spoil(const char* keyPath, const char* value) {
        params[Json::json_pointer(keyPath)] = value;
        cause = keyPath;
        cause = '"' + cause.substr(cause.rfind('/') + 1) + '"';
    }
    void removeFile(const char* file) {
        std::filesystem::remove(app.path() / file);
        cause = std::filesystem::path(file).stem().string();
    }

    std::string cause;
};

TEST_F(HalfDone, ASurpriseBoxThatCannotBeBuiltCostsNoNutsAndLeavesTheShopOpen) {
    spoil("/params/common/chest/cogs_count/small_nuts", "a handful");
    launch();
    profile().setGears(1000);
    game->run("click SHOP\nwait 3\ntap 850 200\nwait 3");
    EXPECT_EQ(profile().gears(), 1000U);
    EXPECT_THAT(game->snapshot().popups, IsEmpty());
    game->run("click BACK\nuntil screen=main 10");
}

TEST_F(HalfDone, AFourthEnergyOfferThatCannotBeBuiltGoesBackToTheMap) {
    spoil("/params/common/fouthEnergyPrice", "free");
    startLevel(FAR_EXIT, R"("buy4energy": true, )");
    game->run("until screen=main 300");
    EXPECT_EQ(playtest::currentState(), "menu");
    EXPECT_THAT(game->snapshot().popups, IsEmpty());
    EXPECT_EQ(profile().lives(), 5U);
}

TEST_F(HalfDone, ARescueOfferThatCannotBeBuiltEndsTheRunAsALoss) {
    removeFile("swf/hud/last_chance.swf");
    launch();
    profile().setGears(1000);
    startLevel(THREE_TRAPS, R"("buy4energy": true, )");
    game->click(Local::get("notbuy4energy"));
    game->run("until state=game 30\nuntil screen=loose_menu 1500");
    EXPECT_EQ(profile().lives(), 4U);
    EXPECT_EQ(profile().gears(), 1000U);
}

TEST_F(HalfDone, ABoosterBoxWhoseBoosterCannotStartIsNotUsedUp) {
    spoil("/boosters/magnet/lifetime/1/value", "long");
    startRun(R"({"type": "coin", "preset": "magnet_box", "x": 6, "y": 1.9}, )" + std::string(FAR_EXIT));
    ASSERT_TRUE(until([] { return hero().x() > 10 * 60; }));
    EXPECT_EQ(stat("collect", "boosters"), 0);
    EXPECT_FALSE(BoosterManager::get().isActiveBooster());
}

TEST_F(HalfDone, AStartBoosterThatCannotBeBuiltStaysInStock) {
    removeFile("swf/boosters/hero_booster_bkg.swf");
    launch();
    profile().freeRunBoosters() = {{"heatstart", 1}, {"multiscore", 1}};
    startFreeRun();
    game->tap({520, 505});
    EXPECT_EQ(profile().freeRunBoosterCount("multiscore"), 1);
    EXPECT_EQ(profile().freeRunBoosterCount("heatstart"), 1);
    game->tap({440, 505});
    EXPECT_EQ(profile().freeRunBoosterCount("heatstart"), 0) << "the other one still works";
}

TEST(FatalError, NamesTheFileAndTheKeyAndReachesAnalyticsFirst) {
    Json params = parseJson(test::readFile(test::packageDir() / Params::ALL_PARAMS_FILE));
    params["params"]["common"]["hero"]["width"] = "wide";
    test::TempDir app;
    app.mirror(test::packageDir());
    app.write(Params::ALL_PARAMS_FILE, params.dump());
    playtest::Driver game({.appFolder = app.path()});
    try {
        game.run(
            "until state=menu 100\nwait 4\nclick START\nuntil screen=prelevel_menu 10\nwait 2\nclick START\n"
            "until state=game 100\nwait 10");
    } catch (const playtest::PlaytestError&) {
    }
    ASSERT_EQ(game.exitStatus(), EXIT_FAILURE);
    const std::string shown = game.platform().shownError;
    EXPECT_THAT(shown, HasSubstr(R"(data/allParams.json: params/common/hero: "width" is not a number)"));
    EXPECT_THAT(test::readFile(game.homeFolder() / "analytics.jsonl"),
                AllOf(HasSubstr(R"("type":"error")"), HasSubstr(R"(\"width\" is not a number)")));
    EXPECT_THAT(game.uncaughtErrors(), IsEmpty());
}

}  // namespace
