/*
 * Tries the building blocks of the menus one by one on an otherwise empty screen: movie panels,
 * tap zones, movie queues, buttons, screen changes, message boxes and glow texts. `SetUp` launches
 * the game, swaps the map for a bare container and puts a second one on the stage for the tests to
 * fill. Since nothing else is drawn there, counting the movies and pop-ups tells what the part
 * under test has done.
 */
#include "MenuFixture.h"
#include "engine/ui/Container.h"
#include "game/menu/SwfLoader.h"
#include "game/menu/SystemMenu.h"
#include "game/menu/components/CacheGlowText.h"
#include "game/menu/components/FlashButton.h"
#include "game/menu/components/GlowText.h"
#include "game/menu/components/MovieQueue.h"

using namespace engine;
using namespace game;
using namespace testing;

namespace {

constexpr const char* STAR = "swf/menu/start.swf";

/// An empty screen to try things on.
class Kit : public MenuFixture {
protected:
    void SetUp() override {
        launch();
        MenuState::current().showScreenByClass<ui::Container>("empty");
        screen = Stage::get().add<ui::Container>();
    }

    void TearDown() override {
        // Let go before the base class takes down what the container was made in.
        screen.reset();
        MenuFixture::TearDown();
    }

    MovieClipPtr loadStar() {
        screen->add<SwfLoader>(STAR);
        game->step(3);
        // The newest movie is the last one, so repeated calls return different stars. Each is
        // stopped on frame 1, to give the tests a known start.
        MovieClip& star = movie(moviesShown() - 1);
        star.gotoAndStop(1);
        return star.sharedAs<MovieClip>();
    }

    std::shared_ptr<ui::Container> screen;
};

TEST_F(Kit, APanelThatLeavesOrHidesWhileLoadingShowsNothing) {
    const auto leaving = screen->add<SwfLoader>(STAR);
    const auto hidden = screen->add<SwfLoader>(STAR);
    // Both panels are changed after this and before the first frame, while their movies are still
    // on the way.
    screen->validate();
    leaving->removeFromParent();
    hidden->hide();
    game->step(3);
    EXPECT_EQ(moviesShown(), 0);
    EXPECT_FALSE(leaving->isLoaded());
    // The hidden panel did finish loading, so its movie appears without another step.
    hidden->show();
    EXPECT_EQ(moviesShown(), 1);
}

TEST_F(Kit, APanelTakesItsLastSourceMeasuresByItAndKeepsItInPlace) {
    const auto panel = SwfLoader::placeIn<SwfLoader>(*screen, {.left = 40, .top = 30}, STAR);
    screen->validate();
    // Replaces the star before it has loaded, so a single movie may appear, the one with `life1`.
    panel->setSource("swf/menu/youlose.swf");
    panel->setHeight(165);
    panel->setPaddingLeft(6);
    game->step(3);
    ASSERT_EQ(moviesShown(), 1);
    EXPECT_TRUE(movie().child("life1"));
    // The padding widens the panel, 420 + 6, but does not push the movie from 40, 30.
    EXPECT_EQ(panel->width(), 420 + 6);
    EXPECT_EQ(movie().position(), (Point{40, 30}));
}

TEST_F(Kit, ATapZoneAnswersOnceAtTheEndOfItsAnimation) {
    const MovieClipPtr star = loadStar();
    std::vector<int> answeredAt;
    const FlashButton zone(star, star, [&] { answeredAt.push_back(star->currentFrame()); },
                           {.stopFrame = 12});
    // The second tap falls into the running animation and is ignored; the long wait would reveal a
    // late second answer.
    run("tap 90 90\nwait 5\ntap 90 90\nwait 40");
    EXPECT_THAT(answeredAt, ElementsAre(12));

    int taps = 0;
    const FlashButton once(star, nullptr, [&] { ++taps; }, {.singleUse = true});
    run("tap 90 90\ntap 90 90");
    EXPECT_EQ(taps, 1);
}

TEST_F(Kit, AQueuePlaysItsRangesInTurnUntilItIsCleared) {
    const MovieClipPtr first = loadStar();
    const MovieClipPtr second = loadStar();
    std::vector<int> seen;
    MovieQueue queue;
    // The range starts on frame 3 without a call, and the callback then sees 4, 5 and 6. After six
    // steps the second movie is on its way from 10 to 20, and clearing stops it there. The third
    // range never starts, so `first` stays on 6.
    queue.push(first, 3, 6, [&] { seen.push_back(first->currentFrame()); });
    queue.push(second, 10, 20);
    queue.push(first, 15, 20);
    EXPECT_EQ(second->currentFrame(), 1);
    game->step(6);
    queue.clear();
    game->step(30);
    EXPECT_THAT(seen, ElementsAre(4, 5, 6));
    EXPECT_THAT(second->currentFrame(), AllOf(Gt(10), Lt(20)));
    EXPECT_EQ(first->currentFrame(), 6);
}

TEST_F(Kit, AButtonClicksByItsTypeAfterItsHandler) {
    const auto button =
        screen->place<BrakkoButton>({.style = GameTheme::BUTTON_MIDDLE, .width = 200, .height = 80}, "GO");
    // Starts at -1, so that a handler that never ran is not taken for one that heard nothing.
    long heardInHandler = -1;
    button->onTriggered([&] { heardInHandler = timesPlayed("menu_select"); });
    game->step();
    for (const auto type :
         {BrakkoButton::TYPE_NO_SOUND, BrakkoButton::TYPE_STANDART, BrakkoButton::TYPE_CONFIRM_SELECT}) {
        button->typeBtn = type;
        game->click("GO");
    }
    // Holds the value from the last click, `TYPE_CONFIRM_SELECT`: its sound had not been played
    // when the handler ran, and the count of 1 below comes after it.
    EXPECT_EQ(heardInHandler, 0);
    EXPECT_EQ(timesPlayed("menu_select"), 1);
    EXPECT_EQ(timesPlayed("menu_click_button"), 1);
}

/// Asks for another screen as it is built, as a screen may that finds it has nothing to show.
struct Redirecting : ui::Container {
    void initialize() override { onBuilt(); }
    // Static because the screen is created from its class alone. It must be set before the screen
    // is built, as calling an empty function throws.
    static inline std::function<void()> onBuilt;
};

TEST_F(Kit, AScreenThatAsksForAnotherAsItIsBuiltGivesWayToItAndToItsWaiter) {
    std::string calls;
    Subscription nested;
    Redirecting::onBuilt = [&] {
        nested = MenuState::current().showScreenByClass<ui::Control>("target", [&] { calls += "nested "; });
    };
    const Subscription outer =
        MenuState::current().showScreenByClass<Redirecting>("redirecting", [&] { calls += "outer "; });
    // The function refers to locals of this test and must not outlive them.
    Redirecting::onBuilt = nullptr;
    game->step();
    ASSERT_EQ(playtest::currentScreen(), "target");
    EXPECT_EQ(typeid(*MenuState::current().activeScreen()), typeid(ui::Control));
    EXPECT_EQ(calls, "nested ");
    EXPECT_FALSE(outer.active());
}

TEST_F(Kit, AMessageBoxClosesWhateverItsCallbackDoes) {
    const auto opensAndFails = [] {
        SystemMenu::show("Next", "", [] {});
        throw std::runtime_error("no store");
    };
    for (const char* button : {"OK", "CANCEL"}) {
        SCOPED_TRACE(button);
        SystemMenu::show("First", "", opensAndFails, opensAndFails);
        game->click(button);
        EXPECT_THAT(game->takeUncaughtErrors(), ElementsAre(HasSubstr("no store")));
        EXPECT_FALSE(shows("First"));
        ASSERT_THAT(popups(), ElementsAre("SystemMenu"));
        game->click("OK");
        EXPECT_THAT(popups(), IsEmpty());
    }
    // Each round closes "First" with its own button and "Next" with OK: three times OK and once
    // CANCEL.
    EXPECT_EQ(timesPlayed("menu_select"), 3);
    EXPECT_EQ(timesPlayed("menu_click_button"), 1);
}

TEST_F(Kit, GlowTextsAreSharedByTextAndGlowUntilTheMenusAreLeft) {
    const TexturePtr text = GlowText::createGlowText("Nuts", 35);
    // The size is not part of the key: asking for 20 returns the picture made at 35. The colour
    // is, as the next line shows.
    EXPECT_EQ(GlowText::createGlowText("Nuts", 20), text);
    EXPECT_NE(GlowText::createGlowText("Nuts", 35, 0xFF0000), text);

    // The same words broken into lines are another picture, whichever is asked for first.
    const TexturePtr wrapped = GlowText::createWrappedGlowText("Nuts and bolts", 35, 100, 2);
    const TexturePtr line = GlowText::createGlowText("Nuts and bolts", 35);
    EXPECT_GT(wrapped->size.height, 1.8 * line->size.height);
    EXPECT_EQ(GlowText::createWrappedGlowText("Nuts and bolts", 35, 100, 2), wrapped);
    // Wrapped and plain texts are kept apart even when the words fit on one line.
    EXPECT_NE(GlowText::createWrappedGlowText("Nuts", 35, 100, 2), text);
    open(MenuState::MAIN);
    // `text` still holds the old picture, so a different pointer means that a new one was made.
    EXPECT_NE(GlowText::createGlowText("Nuts", 35), text);
}

}  // namespace
