/*
 * Drives the running game's level map through the fixture: a test puts the profile into some
 * state, opens the map anew, taps children of its movie or clicks texts, then reads the screen,
 * the movie's frame or the profile. Profile changes come after `launch` and show once the map is
 * opened again, while changes to the movie file come before it. Some tests hide the map behind a
 * box, others run it without its movie or with the wrong one.
 */
#include "MenuFixture.h"
#include "engine/ui/Label.h"
#include "game/core/Campaign.h"
#include "game/core/Settings.h"
#include "game/menu/GameTheme.h"
#include "game/menu/SystemMenu.h"

using namespace engine;
using namespace game;
using namespace testing;

namespace {

using Map = MenuFixture;

/// Of the header's lives, wherever they stand on the stage.
std::optional<Color> livesColour(const DisplayObjectContainer& container = Stage::get()) {
    // Depth first, in child order, so the first label that ends in "/5" decides. A label with
    // another text is no end of the search, which goes on with its siblings.
    for (const DisplayObjectPtr& child : container.children()) {
        if (const auto* label = dynamic_cast<const ui::Label*>(child.get());
            label && label->text().ends_with("/5"))
            return label->format().color;
        if (const auto* inner = dynamic_cast<const DisplayObjectContainer*>(child.get()))
            if (const std::optional<Color> found = livesColour(*inner))
                return found;
    }
    // An empty optional equals no colour, so a comparison with one fails when the header is
    // missing.
    return std::nullopt;
}

TEST_F(Map, EveryLevelHasItsFrameAndStartsFromItsClip) {
    launch();
    PlayerData& player = PlayerData::get();
    // The loop opens the map twenty times, and the rate prompt, due after five, would hide it.
    player.setRateAlready(true);
    // The gates stand before indexes 5, 10 and 15, as names count from one. `UNLOCK` rather than
    // `JUST_UNLOCK` leaves the map no opening to play.
    for (const char* gate : {"levels_06", "levels_11", "levels_16"})
        player.unlockedLevels()[gate] = LockState::UNLOCK;

    for (int index = 0; index < 20; ++index) {
        SCOPED_TRACE(index);
        openMapAt(index);
        EXPECT_TRUE(shows(std::to_string(index + 1)));
        // Index 0 has to show "1" and not yet "2", so a map that stands on a later frame is
        // noticed.
        EXPECT_FALSE(shows(std::to_string(index + 2)));
        // Names have two digits: index 8 gives "levels_09", index 9 "levels_10".
        tapChild((index < 9 ? "levels_0" : "levels_") + std::to_string(index + 1));
        run("until screen=prelevel_menu 20");
        EXPECT_EQ(Campaign::get().getCurLevelIdx(), index);
    }
    EXPECT_THAT(game->errors(), IsEmpty());
}

TEST_F(Map, AnOpenedGatePlaysOnceAndIsSavedBeforehand) {
    launch();
    openMapAt(5);
    EXPECT_TRUE(shows("UNLOCK"));
    EXPECT_TRUE(movie().getChildByName("lock"));

    // `JUST_UNLOCK` is what makes the map play the opening. The state then turns to `UNLOCK` while
    // the movie still runs, so a game ended midway does not play it again.
    PlayerData::get().unlockedLevels()["levels_06"] = LockState::JUST_UNLOCK;
    open(MenuState::MAIN);
    EXPECT_TRUE(movie().isPlaying());
    EXPECT_EQ(PlayerData::get().unlockedLevels()["levels_06"], LockState::UNLOCK);
    run("wait 120");
    EXPECT_EQ(movie().currentFrame(), movie().frameOf("levels_06_unlock"));
    EXPECT_TRUE(shows("6"));

    // `open` steps the game only 4 times, against the 120 waited above, so the map must start on
    // the opened gate's frame and not play up to it.
    open(MenuState::MAIN);
    EXPECT_EQ(movie().currentFrame(), movie().frameOf("levels_06_unlock"));
}

TEST_F(Map, TheMarkerOnItsWayToAClosedGateOpensTheUnlockScreen) {
    launch();
    // With last and current level apart, the map plays the route from index 4 to 5. The tap comes
    // during that route, and the gate of "levels_06" is still closed.
    PlayerData::get().setLastCurrentLevel(4);
    PlayerData::get().setCurrentLevel(5);
    open(MenuState::MAIN);
    ASSERT_TRUE(movie().isPlaying());
    tapChild("current");
    EXPECT_EQ(playtest::currentScreen(), "unlock");
}

TEST_F(Map, WithoutALifeTheHeaderCountsDownUntilOneIsBack) {
    launch();
    PlayerData::get().setLives(0);
    // A life takes 600 seconds, so 351.5 leave 248.5, which is 4:08.5. The wait takes a little
    // more, hence the two accepted readings.
    run("clock 351.5\nwait 32");
    EXPECT_THAT(game->snapshot().texts, Contains(MatchesRegex("4:0[78]")));
    EXPECT_TRUE(shows("GET LIVES"));
    run("click GARAGE\nwait 3");
    EXPECT_TRUE(shows("0/5"));
    EXPECT_EQ(livesColour(), GameTheme::LIGHT_TEXT_COLOR) << "the countdown's red stays on the map";
    run("click TO MAP\nuntil screen=main 1\nwait 2");
    // 351.5 + 250 = 601.5 seconds, just past the 600 that one life takes.
    run("clock 250\nwait 32");
    EXPECT_TRUE(shows("1/5"));
    EXPECT_TRUE(shows("START"));
}

TEST_F(Map, TheRatePromptComesBackUntilThePlayerHasRated) {
    launch();
    // Looks for pop-ups before each opening, so a prompt that comes too early fails, while one
    // brought by the last opening is left to the caller.
    const auto loadMaps = [&](int count) {
        for (; count > 0; --count) {
            EXPECT_THAT(popups(), IsEmpty());
            open(MenuState::MAIN);
        }
    };
    // The launch has shown the map once, so four more make the five after which the prompt is due.
    loadMaps(4);
    // Rating has to be the last answer: the first two leave `rateAlready` false and bring the
    // prompt back after five more maps, and after the third it must stay away.
    for (const char* answer : {"key back", "click rate later", "click rate us"}) {
        SCOPED_TRACE(answer);
        EXPECT_FALSE(PlayerData::get().rateAlready());
        ASSERT_THAT(popups(), ElementsAre("SystemMenu"));
        EXPECT_EQ(moviesShown(), 0);
        run(answer);
        EXPECT_EQ(moviesShown(), 1);
        loadMaps(5);
    }
    EXPECT_THAT(popups(), IsEmpty());
}

TEST_F(Map, ABoxThatItDidNotOpenHidesItAndTakesTheTapsOnItsLevelsAndMarker) {
    launch();
    // The points are taken while the map is visible, as `movie()` has no movie to return once the
    // box has hidden it.
    const auto centreOf = [](std::string_view child) {
        return movie().getChildByName(child)->getBounds(nullptr).centre();
    };
    const Point level = centreOf("levels_01");
    const Point marker = centreOf("current");
    const auto box = SystemMenu::show("Elsewhere", "", {}, [] {});
    EXPECT_EQ(moviesShown(), 0);
    game->tap(level);
    game->tap(marker);
    run("wait 30");
    EXPECT_EQ(playtest::currentScreen(), "main");

    box->close();
    EXPECT_EQ(moviesShown(), 1);
    // The same point that did nothing under the box now opens the level, which shows that the
    // earlier tap was well aimed and that the box took it.
    game->tap(marker);
    run("until screen=prelevel_menu 30");
}

TEST_F(Map, TheSoundToggleWorksAlsoAfterTheMapWasHidden) {
    launch();
    // The child is named after the present state, so a tap on "sound_on" mutes and one on
    // "sound_off" brings the sound back.
    tapChild("sound_on");
    run("wait 10");
    EXPECT_FALSE(Settings::get().sound());
    EXPECT_TRUE(SoundManager::get().masterMute());

    // Hides the map and shows it again through the back key, after which the toggle has to react
    // as before.
    MainMenu::showRegeneration();
    run("wait 2\nkey back");
    tapChild("sound_off");
    run("wait 10");
    EXPECT_TRUE(Settings::get().sound());
    EXPECT_FALSE(SoundManager::get().masterMute());
}

TEST_F(Map, AMissingMovieIsNamedAndTheButtonsStillWork) {
    std::filesystem::remove(app.path() / "swf/menu/campaign_map.swf");
    launch();
    EXPECT_THAT(game->errors(), Contains(HasSubstr("swf/menu/campaign_map.swf")));
    run("click START\nuntil screen=prelevel_menu 10");
}

/// Without its movie the map never plays a gate opening, so the gate stays just opened.
TEST_F(Map, AGateOpenedByVideoLetsItsLevelStartAlsoWithoutTheMovie) {
    std::filesystem::remove(app.path() / "swf/menu/campaign_map.swf");
    launch();
    PlayerData::get().setRateAlready(true);
    openMapAt(5);
    // The video opens the gate and leads back to the map by itself. With no movie to play the
    // opening, the state stays `JUST_UNLOCK`, and START has to take that for open as well.
    run("click UNLOCK\nuntil screen=unlock 1\nwait 3\nclick FREE\nwait 155");
    ASSERT_EQ(playtest::currentScreen(), "main");
    EXPECT_EQ(PlayerData::get().unlockedLevels()["levels_06"], LockState::JUST_UNLOCK);
    EXPECT_TRUE(shows("START"));
    run("click START\nuntil screen=prelevel_menu 10");
    EXPECT_EQ(Campaign::get().getCurLevelIdx(), 5);
}

TEST_F(Map, AMovieWithoutTheLabelsAndChildrenIsNamed) {
    // A movie that loads but belongs to another screen, so the errors name what is absent from it
    // rather than the file.
    app.write("swf/menu/campaign_map.swf", test::readFile(app.path() / "swf/menu/start.swf"));
    launch();
    EXPECT_THAT(game->errors(), IsSupersetOf({HasSubstr("levels_01"), HasSubstr("sound_on")}));
    run("click START\nuntil screen=prelevel_menu 10");
}

TEST_F(Map, ALevelFromTheCommandLineThatDoesNotLoadLeadsToTheMap) {
    launch({"level=levels/nowhere.json"});
    run("wait 200");
    EXPECT_TRUE(shows("START"));
}

}  // namespace
