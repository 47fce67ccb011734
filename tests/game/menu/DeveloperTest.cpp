/*
 * Exercises the developer menu: its cheats, its list of level files and the way it shares the
 * stage with the screens beneath it. The fixture writes a `developer` file, and the tests then
 * open the menu from the map with the DEV button. Some tests follow the profile through the
 * cheats, others count the visible movies to see who covers whom, and the last two put several
 * touches into one frame to check that a screen being left or covered takes no more of them.
 */
#include "MenuFixture.h"
#include "game/core/TaskManager.h"
#include "game/menu/developer/CheatMenu.h"
#include "game/run/Hero.h"
#include "playtest/ScreenReader.h"
#include "playtest/Snapshot.h"

using namespace engine;
using namespace game;
using namespace testing;

namespace {

class Developer : public MenuFixture {
protected:
    // Written in the constructor, so that the file is in place before any test body calls
    // `launch`.
    Developer() { app.write("developer", ""); }

    /// Taps these buttons one after another, all within one frame.
    void tapAtOnce(std::initializer_list<std::string_view> labels) {
        for (const std::string_view label : labels) {
            // No `step` between the taps: the second one arrives before the game has had a frame
            // to act on the first.
            game->press(1, playtest::findButton(label));
            game->release(1);
        }
    }
};

TEST_F(Developer, EachCheatChangesTheProfileAndNothingIsReported) {
    launch();
    const PlayerData& player = PlayerData::get();
    // Packs two numbers into one, which works while the stars stay below 100: 1535 is level 15
    // with 35 stars.
    const auto progress = [&] { return player.currentLevel() * 100 + player.stars(); };
    // The order matters twice. A row's position is its index in the cheat list, and all rows work
    // on one profile, so the values build on each other: 1000 nuts and then 10k more make 11000,
    // and 1015 becomes 1025 with 10 more stars.
    const struct {
        const char* label;
        bool closes;
        std::function<int()> value;
        int expected;
    } cheats[] = {
        {"restoreLives", true, [&] { return player.lives(); }, 5},
        {"zeroLives", false, [&] { return player.lives(); }, 0},
        {"oneLives", false, [&] { return player.lives(); }, 1},
        {"resetPlayer", false, [&] { return player.lives(); }, 5},
        {"omnipotent : off", true, [] { return Hero::omnipotent(); }, 1},
        {"add heatstart booster", true, [&] { return player.freeRunBoosterCount("heatstart"); }, 10},
        {"add multiscore booster", true, [&] { return player.freeRunBoosterCount("multiscore"); }, 10},
        {"complete first 5 levels", true, progress, 500},
        {"complete first 10 levels", true, progress, 1015},
        {"add 1000 nuts", false, [&] { return player.gears(); }, 1000},
        {"add 20 boots", false, [&] { return player.tokenCount("blueboot"); }, 20},
        {"add 20 birds", false, [&] { return player.tokenCount("paperbird"); }, 20},
        {"add 10k nuts", false, [&] { return player.gears(); }, 11000},
        {"add 10 stars", true, progress, 1025},
        {"complete first 15 levels", true, progress, 1535},
        {"complete first 20 levels", true, progress, 1950},
        {"complete level", true, [&] { return player.profile().currentLevel; }, 19},
        {"test surpriseBox", false, [&] { return shows("test rezult"); }, 1},
    };
    PlayerData::get().setLives(2);
    run("click DEV");
    for (int row = 0; const auto& cheat : cheats) {
        // One pop-up means that the cheat list has closed and the developer menu is left, so the
        // list is opened again. With more than one it is still there.
        if (popups().size() == 1)
            run("click cheats");
        select(row++, cheat.label);
        EXPECT_EQ(cheat.value(), cheat.expected) << cheat.label;
        EXPECT_EQ(popups().size() == 1, cheat.closes) << cheat.label;
    }

    // The restart shows that the cheats reached the saved profile and not just the one in memory.
    restart();
    EXPECT_EQ(PlayerData::get().gears(), 11000U);
    EXPECT_EQ(PlayerData::get().currentLevel(), 19);
    EXPECT_FALSE(std::filesystem::exists(home.path() / "analytics.jsonl"));
}

TEST_F(Developer, TheMenuGivesTheMapBackAndOutlivesIt) {
    launch();
    run("click DEV");
    EXPECT_EQ(moviesShown(), 0);
    run("key back");
    EXPECT_EQ(moviesShown(), 1);

    // The garage replaces the map while the menu stays open above it. Its movie has had time to
    // load and must still be hidden.
    run("click DEV\nclick open garage\nwait 5");
    EXPECT_EQ(moviesShown(), 0) << "the garage would cover the menu";
    CheatMenu::show();
    select(0, "complete first 5 levels");
    // Choosing the cheat has closed the list; this closes the menu under it, and the garage
    // appears.
    run("click close");
    EXPECT_EQ(moviesShown(), 1);
    run("click TO MAP\nuntil screen=main 1\nwait 5");
    EXPECT_EQ(moviesShown(), 1);
}

TEST_F(Developer, AnyLevelFileStartsGivenALife) {
    app.write("levels/a.json", test::readFile(app.path() / FIRST_LEVEL));
    launch();
    PlayerData::get().setLives(0);
    // The same steps over two screens: an empty `over` leaves the map under the menu, the other
    // puts the garage there.
    const struct {
        const char* over;
        const char* screen;
    } roads[] = {{"", MenuState::MAIN}, {"click open garage\nwait 5", MenuState::GARAGE}};
    for (const auto& road : roads) {
        run("click DEV");
        run(road.over);
        run("click a.json");
        EXPECT_THAT(popups(), ElementsAre("RegenerationMenu")) << road.screen;
        EXPECT_EQ(moviesShown(), 1) << "the pop-up's own, over " << road.screen;
        run("click FREE\nwait 155\nclick BACK\nwait 5");
        EXPECT_EQ(playtest::currentScreen(), road.screen);
        // The free refill gives three lives, and the header of the screen that was under the menu
        // must already count them.
        EXPECT_TRUE(shows("3/5")) << road.screen;
        EXPECT_EQ(moviesShown(), 1) << road.screen;
        // Takes the three lives away again, so that the next road also meets the pop-up.
        PlayerData::get().setLives(0);
        open(MenuState::MAIN);
    }
    // One life is enough to go on without the pop-up. `levels_03.json` stops at the level's own
    // menu, while `a.json` goes straight into the game.
    PlayerData::get().setLives(1);
    run("click DEV\nclick levels_03.json\nuntil screen=prelevel_menu 10");
    run("key back\nwait 5\nclick DEV\nclick a.json\nuntil state=game 200");
}

/// The task icons come between frames. Until they are there, the screen that a level was chosen over takes no
/// more taps: else the level would follow the player to the next screen, whose header would count only its
/// stars, or out of the menus.
TEST_F(Developer, ALevelChosenOverAScreenHoldsItUntilTheTasksShow) {
    const struct {
        const char* before;
        const char* tapped;
    } roads[] = {{"", "FREE RUN"}, {"", "SHOP"}, {"click open garage\nwait 5", "TROPHIES"}};
    for (const auto& road : roads) {
        restart();
        // Unlocked, FREE RUN leads out of the menus instead of to the unlock screen, which is the
        // harder case for a level already chosen.
        PlayerData::get().setUnlockFreerun(true);
        run("click DEV");
        run(road.before);
        tapAtOnce({"levels_02.json", road.tapped});
        run("wait 5");
        EXPECT_EQ(playtest::currentScreen(), "prelevel_menu") << road.tapped;
        EXPECT_THAT(game->uncaughtErrors(), IsEmpty());
        // The level can be chosen again from the map.
        run("key back\nuntil screen=main 10\nwait 5\nclick DEV\nclick levels_02.json\nwait 1");
        EXPECT_EQ(playtest::currentScreen(), "prelevel_menu") << road.tapped;
    }
}

TEST_F(Developer, AMenuThatOpensOverAHeldButtonTakesItsTouch) {
    launch();
    PlayerData::get().setUnlockFreerun(true);
    // Both found first, for the menu covers the map at once.
    const engine::Point freeRun = playtest::findButton("FREE RUN");
    const engine::Point dev = playtest::findButton("DEV");
    // Touch 1 rests on FREE RUN while touch 2 opens the menu. Lifting touch 1 afterwards would
    // normally complete the click on FREE RUN.
    game->press(1, freeRun);
    game->press(2, dev);
    game->release(2);
    ASSERT_THAT(popups(), ElementsAre("DevelopMenu"));
    game->release(1);
    run("wait 5");
    EXPECT_EQ(playtest::currentState(), "menu") << "the free run started under the menu";
    EXPECT_THAT(popups(), ElementsAre("DevelopMenu"));
    EXPECT_THAT(game->uncaughtErrors(), IsEmpty());
}

}  // namespace
