/*
 * Plays the campaign from a fresh profile through the real menus, using the stored routes. For
 * each level the test opens a gate if there is one, starts the level, plays its scripts one after
 * another and returns to the map. reach() does the steering between screens: it looks at a
 * snapshot, closes what is in the way and steps until the wanted place is there.
 */
#include "game/core/Campaign.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/HouseAd.h"
#include "game/core/PlayerData.h"
#include "game/core/localization/Local.h"
#include "playtest/Driver.h"
#include "routes/StoredRoutes.h"
#include "solve/Pilot.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace game;
using namespace testing;

namespace {

/// A player who knows the routes, spends nothing and watches no video.
class WholeCampaign : public Test {
protected:
    void click(std::string_view textKey) {
        game.click(Local::get(textKey));
        game.step(5);
    }

    /// Waits for a screen, or for "game", and declines whatever comes up on the way.
    void reach(std::string_view place) {
        // Each try makes one action or one frame. Things in the way are handled before the place
        // is compared, so a menu screen covered by a popup does not count as reached.
        for (int tries = 0; tries < 100; ++tries) {
            const playtest::Snapshot now = game.snapshot();
            // On every screen passed, no text may begin with a bracket.
            EXPECT_THAT(now.texts, Each(Not(StartsWith("["))));
            if (Stage::get().systemLayer().numChildren() > 0)
                game.key(Key::Back);
            else if (now.state == "loading" && now.shows(Local::get("notbuy4energy")))
                game.click(Local::get("notbuy4energy"));
            else if (now.state == "menu" && !now.popups.empty())
                game.key(Key::Back);
            else if (now.screen == place || now.state == place)
                return;
            else
                game.step();
        }
        throw playtest::PlaytestError("not at " + std::string(place) + ": " + game.snapshot().toJsonLine());
    }

    // A popup may come up only after the screen has appeared, so 150 frames are let pass and the
    // second reach() closes it.
    void settleAt(std::string_view screen) {
        reach(screen);
        game.step(150);
        reach(screen);
    }

    void play(const std::string& script) {
        Runtime::get().random() = Random(playtest::Options{}.seed);  // the luck that the route was made for
        reach("game");
        solve::Pilot pilot(game);
        pilot.playTo(solve::Route::fromScript(script), INFINITY);
        // A failed ASSERT leaves only this function, which is why the test wraps the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(pilot.hasWon());
        game.run("until state=menu 1000");
        settleAt("win_menu");
    }

    /// The first press may only open the surprise box.
    void leaveWinScreen(std::string_view textKey) {
        click(textKey);
        // Still on the win screen with a popup open means that the press was used up; settleAt()
        // closes the popup, and the button is pressed again.
        if (const playtest::Snapshot now = game.snapshot(); now.screen == "win_menu" && !now.popups.empty()) {
            settleAt("win_menu");
            click(textKey);
        }
    }

    playtest::Driver game{{.appFolder = test::packageDir()}};
};

TEST_F(WholeCampaign, LeadsFromAFreshProfileToSixtyStars) {
    settleAt("main");
    int gates = 0;
    for (const CampaignLevel& level : Campaign::get().getAllLevels()) {
        SCOPED_TRACE(level.level);
        // A level that requires stars has a gate: the first "unlock" opens its screen, the second,
        // on that screen, opens the level.
        if (level.starsrequired) {
            ++gates;
            click("unlock");
            settleAt("unlock");
            click("unlock");
            settleAt("main");
        }
        click("start");
        settleAt("prelevel_menu");
        game.click(Local::get("start"));
        const std::vector<std::string> scripts = test::storedScripts(level.level);
        for (const std::string& script : scripts) {
            ASSERT_NO_FATAL_FAILURE(play(script));
            // Comparing addresses finds the last script, which leads to the map; the ones before
            // it play the level again.
            leaveWinScreen(&script == &scripts.back() ? "to_map" : "retry");
        }
        // One run need not fulfil all three tasks; the stars of the level's runs add up.
        EXPECT_EQ(Campaign::get().calcStarsForLevel(Campaign::get().getCurLevelIdx()).completed, 3);
        settleAt("main");
    }
    EXPECT_EQ(gates, 3);
    // At three stars a level, 60 means 20 levels.
    EXPECT_EQ(Campaign::get().calcStars(), 60);
    EXPECT_THAT(game.warnings(), IsEmpty());
    EXPECT_THAT(game.errors(), IsEmpty());
}

}  // namespace
