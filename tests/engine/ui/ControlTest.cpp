/*
 * Checks the UI controls on a stage whose root is 960 by 540: layout, drawing, styles, buttons,
 * pop-ups and screens. Controls are placed under the root, touches go in through the engine scope,
 * and a step carries out pending layout, drawing and clean-up. Several tests look both before and
 * after a step, since some effects are immediate and others wait for it.
 */
#include "engine/ui/Container.h"
#include "engine/ui/Label.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/ScreenNavigator.h"
#include "engine/ui/Theme.h"
#include "engine/ui/ToggleButton.h"
#include "support/EngineScope.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::ui;

namespace {

struct ControlTest : testing::Test {
    ControlTest() { root->setSize({960, 540}); }

    test::EngineScope engine;
    ControlPtr root = engine.stage.add<Control>();
    int presses = 0;
};

TEST_F(ControlTest, AChangeOfSizeReachesTheAnchorsAboveItWithinTheFrame) {
    const auto band = root->place<Container>({.height = 100, .left = 10, .right = 50, .bottom = 0});
    const auto row = band->place<Container>({.right = 0, .centerY = 5});
    row->setRowLayout({.gap = 10});
    const auto first = row->place<Control>({.width = 100, .height = 20});
    const auto second = row->place<Control>({.width = 50, .height = 40});
    engine.step();
    // The row is 100 + 10 + 50 = 160 wide and ends at the band's right edge, 960 - 50 = 910, hence
    // x 750. The band's middle is 490 and the row's centre 5 below it, so a child 20 high centred
    // there starts at 485.
    EXPECT_EQ(first->getBounds(nullptr), (Rect{750, 485, 100, 20}));

    // The row grows to 190, so its left edge, and first with it, moves to 910 - 190 = 720 in a
    // single step.
    second->setWidth(80);
    engine.step();
    EXPECT_EQ(first->getBounds(nullptr), (Rect{720, 485, 100, 20}));
}

/// Asks to be drawn again while it draws, as a control does whose content changes its own settings.
struct SecondThoughts : Control {
    void draw() override {
        // Asks on the first draw only; a request on each draw would never settle.
        if (++draws == 1)
            invalidate();
        Control::draw();
    }
    int draws = 0;
};

TEST_F(ControlTest, AnInvalidationWhileDrawingIsDrawnInTheSameFrame) {
    const auto control = root->place<SecondThoughts>({});
    engine.step();
    EXPECT_EQ(control->draws, 2);
    engine.step();
    EXPECT_EQ(control->draws, 2);
}

TEST_F(ControlTest, ALabelWrapsAtTheWidthThatItIsGiven) {
    const auto free = root->place<Label>({}, "one two three");
    // The anchors leave a width of 960 - 900 = 60, which holds one word to a line, so three words
    // take three lines.
    const auto narrow = root->place<Label>({.left = 0, .right = 900}, "one two three");
    engine.step();
    EXPECT_NEAR(narrow->height(), 3 * free->height(), 1e-6);
}

TEST_F(ControlTest, AStyleAppliesToExactlyItsClassBeforeItInitialises) {
    struct Probe : Container {
        void initialize() override { seenWidth = width(); }
        double seenWidth = -1;
    };
    Theme::get().addStyle<Container>("wide", [](Control& control) { control.setWidth(300); });
    Theme::get().addStyle<Probe, Label>("own", [](Control& control) { control.setWidth(200); });
    EXPECT_EQ(root->place<Probe>({.style = "own"})->seenWidth, 200);

    // The wide style is registered for Container and does not pass to the derived Probe, whose
    // width stays 0. A later setStyle applies at once, without a step.
    const auto probe = root->place<Probe>({.style = "wide"});
    EXPECT_EQ(probe->width(), 0);
    probe->setStyle("own");
    EXPECT_EQ(probe->width(), 200);
}

TEST_F(ControlTest, AButtonNeedsOneEnabledTouchThatBeginsAndEndsOnIt) {
    const auto button = root->place<ToggleButton>({.width = 100, .height = 50});
    button->onTriggered([this] { ++presses; });
    // The first finger holds the button while a second comes and goes, which neither releases nor
    // triggers it. The first then ends at x 200, outside the button's width of 100, so no press
    // counts.
    engine.touch(TouchPhase::Began, {10, 10});
    engine.touch(TouchPhase::Began, {20, 10}, 1);
    engine.touch(TouchPhase::Ended, {20, 10}, 1);
    EXPECT_TRUE(button->isDown());
    engine.touch(TouchPhase::Ended, {200, 10});
    button->setEnabled(false);
    engine.tap({10, 10});
    EXPECT_EQ(presses, 0);

    button->setEnabled(true);
    engine.tap({10, 10});
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(button->isSelected());
}

TEST_F(ControlTest, APopUpBlocksWhatIsBelowAndCanBeClosedByItsOwnButton) {
    PopUpManager& popUps = PopUpManager::get();
    root->place<Button>({.width = 100, .height = 50})->onTriggered([this] { ++presses; });
    const auto lower = popUps.open<Control>();
    // Held weakly so that the test does not keep the pop-up alive. Its own button removes it while
    // that button's handler is still running.
    const std::weak_ptr<Control> upper = popUps.open<Control>();
    upper.lock()->place<Button>({.width = 200, .height = 80})->onTriggered([&] {
        popUps.removePopUp(*upper.lock());
    });
    engine.step();
    // The pop-up takes the 200 by 80 of its button and is centred: (960 - 200) / 2 = 380 and (540
    // - 80) / 2 = 230.
    EXPECT_EQ(upper.lock()->position(), (Point{380, 230}));

    popUps.removePopUp(*lower);
    // Removing a pop-up again does nothing and leaves the one above it in place.
    popUps.removePopUp(*lower);
    EXPECT_EQ(popUps.topPopUp(), upper.lock());
    engine.tap({10, 10});
    EXPECT_EQ(presses, 0);

    engine.tap({480, 270});
    engine.tap({10, 10});
    EXPECT_EQ(presses, 1);
    engine.step();
    EXPECT_TRUE(upper.expired());
}

TEST_F(ControlTest, AReplacedScreenLeavesAtOnceAndLivesUntilTheFlush) {
    const auto navigator = root->place<ScreenNavigator>({.width = 960, .height = 540});
    navigator->addScreen<Control>("map");
    navigator->addScreen<Control>("shop");
    int completions = 0;
    const Subscription counting = navigator->transitionCompleted.connect([&] { ++completions; });

    navigator->showScreen("map");
    const std::weak_ptr<Control> map = navigator->activeScreen();
    navigator->showScreen("shop");
    // The old screen is off the stage at once, yet the weak pointer still locks; the object is
    // released by the end of the next step.
    EXPECT_FALSE(map.lock()->onStage());
    engine.step();
    EXPECT_TRUE(map.expired());
    EXPECT_EQ(navigator->activeScreen()->size(), (Size{960, 540}));

    navigator->showScreen("shop");
    EXPECT_THROW(navigator->showScreen("nowhere"), std::invalid_argument);
    engine.step();
    EXPECT_EQ(navigator->activeScreenId(), "shop");
    // The two requests of the first frame complete once between them. Showing the active screen
    // again and asking for an unknown one add nothing.
    EXPECT_EQ(completions, 1);
}

/// Makes a request of its navigator as it is built, as a screen may that finds it has nothing to show.
struct Redirecting : Control {
    explicit Redirecting(std::function<void()> request) : request(std::move(request)) {}
    void initialize() override { request(); }
    std::function<void()> request;
};

TEST_F(ControlTest, AScreenThatMakesARequestAsItIsBuiltGivesWayToIt) {
    struct Case {
        const char* request;  // null for none
        const char* shown;
    };
    // The request goes to another screen, back to the one being replaced, or to no screen at all.
    for (const Case& test : {Case{"shop", "shop"}, Case{"map", "map"}, Case{nullptr, ""}}) {
        SCOPED_TRACE(test.request ? test.request : "none");
        const auto navigator = root->place<ScreenNavigator>({.width = 960, .height = 540});
        navigator->addScreen<Control>("map");
        navigator->addScreen<Control>("shop");
        std::weak_ptr<Control> redirecting;
        navigator->addScreen("redirecting", [&] {
            auto screen = std::make_shared<Redirecting>(
                [&] { test.request ? navigator->showScreen(test.request) : navigator->clearScreen(); });
            redirecting = screen;
            return screen;
        });
        int completions = 0;
        const Subscription counting = navigator->transitionCompleted.connect([&] { ++completions; });
        navigator->showScreen("map");
        engine.step();
        const std::weak_ptr<Control> map = navigator->activeScreen();

        navigator->showScreen("redirecting");
        EXPECT_EQ(navigator->activeScreenId(), test.shown);
        EXPECT_FALSE(redirecting.lock()->onStage());
        std::vector<DisplayObjectPtr> standing;
        if (navigator->activeScreen())
            standing.push_back(navigator->activeScreen());
        EXPECT_EQ(navigator->children(), standing);
        // Sent back to map, the navigator keeps the very same object and does not build a new one.
        EXPECT_EQ(map.lock() == navigator->activeScreen(), test.shown == std::string("map"));
        engine.step();
        EXPECT_TRUE(redirecting.expired());
        // Map has completed once before the redirect. Going to shop adds a second completion;
        // staying on map or clearing adds none.
        EXPECT_EQ(completions, test.shown == std::string("shop") ? 2 : 1);
        navigator->dispose();
    }
}

}  // namespace
