/*
 * Presses the back key on the menu screens and over the pop-ups, and checks where it leads. Over a
 * pop-up it takes away the top one and the screen beneath stays; on most other screens it leads to
 * the map, and on the map it ends the game. Each test launches its own game and reads the result
 * from the current screen, the open pop-ups and the text shown.
 */
#include "MenuFixture.h"
#include "game/menu/SystemMenu.h"
#include "game/menu/results/FreeRunResultMenu.h"
#include "game/menu/results/WinScreenMenu.h"

using namespace engine;
using namespace game;
using namespace testing;

namespace {

using BackKey = MenuFixture;

// A row whose `afterwards` equals its `screen`, as for the garage and the trophies, says that the
// key does nothing there but is still consumed.
TEST_F(BackKey, LeadsFromEachScreenToItsPlaceAndOnlyTheMapLetsItThrough) {
    struct Case {
        const char* screen;
        const char* button;  // of the map, that leads there; null for a screen that a run opens
        const char* afterwards;
    };
    const Case cases[] = {
        {"prelevel_menu", "START", "main"},   {"win_menu", nullptr, "main"},
        {"loose_menu", nullptr, "main"},      {"run_result", nullptr, "main"},
        {"shop_menu", "SHOP", "main"},        {"unlock", "FREE RUN", "main"},
        {"hero_menu", "GARAGE", "hero_menu"}, {"trophy_menu", nullptr, "trophy_menu"},
    };
    launch();
    PlayerData::get().setRateAlready(true);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.screen);
        open(test.button ? MenuState::MAIN : test.screen);
        if (test.button)
            game->click(test.button);
        game->step(3);
        ASSERT_EQ(playtest::currentScreen(), test.screen);
        run("key back");
        // Checked before the screen, since a key that got through would have ended the game.
        ASSERT_FALSE(game->exitStatus());
        EXPECT_EQ(playtest::currentScreen(), test.afterwards);
    }
    open(MenuState::MAIN);
    game->keyDown(Key::Back);
    EXPECT_EQ(game->exitStatus(), 0);
}

TEST_F(BackKey, RemovesTheTopMessageBoxWithoutItsCallbacks) {
    launch();
    std::string calls;
    const auto lower = SystemMenu::show("Lower", "", [&] { calls += "lower "; });
    const auto upper = SystemMenu::show(
        "Upper", "", [&] { calls += "ok "; }, [&] { calls += "cancel "; });
    run("key back");
    // The box is already gone, so closing it again through the kept pointer must neither touch
    // "Lower" nor run a callback.
    upper->close();
    EXPECT_TRUE(shows("Lower"));
    EXPECT_THAT(popups(), SizeIs(1));
    EXPECT_EQ(calls, "");
}

TEST_F(BackKey, RemovesTheSurpriseBoxAndTheMovieUnderItComesBack) {
    launch();
    FreeRunResultMenu::initData(10, true);
    open(MenuState::RUN_RESULT);
    ASSERT_THAT(popups(), ElementsAre("SurpriseBox"));
    // The result, 10, stays hidden for as long as the box is open.
    EXPECT_FALSE(shows("10"));
    run("key back\nwait 2");
    EXPECT_TRUE(shows("10"));

    WinScreenMenu::initData(true);
    open(MenuState::WIN);
    run("click TO MAP\nwait 3");
    ASSERT_THAT(popups(), ElementsAre("SurpriseBox"));
    run("key back\nwait 2");
    EXPECT_EQ(playtest::currentScreen(), "win_menu");
    // The second click reaches the map, so the surprise is not offered again.
    run("click TO MAP\nuntil screen=main 1");
}

TEST_F(BackKey, ClosesTheLivesPopUpAndTheMapComesBackWithAllItsStars) {
    launch();
    PlayerData::get().setStars(17);
    run("click START\nwait 3\nkey back\nwait 4");
    // With no lives left, tapping the current level brings up the lives pop-up instead of the
    // level.
    PlayerData::get().setLives(0);
    tapChild("current");
    ASSERT_THAT(popups(), ElementsAre("RegenerationMenu"));
    run("key back\nwait 2");
    EXPECT_THAT(popups(), IsEmpty());
    EXPECT_TRUE(shows("17"));
    EXPECT_TRUE(movie().getChildByName("current"));
}

}  // namespace
