/*
 * Checks the display tree without drawing: bounds, stage events and the routing of touches.
 * Objects passed through watched write their events into one shared list, so a test can compare
 * the exact order across several objects. Touches go in through the engine in stage coordinates,
 * and taken returns and empties the list, so each expectation sees only what happened since the
 * one before.
 */
#include "engine/display/NullGraphics.h"
#include "engine/display/Quad.h"
#include "support/EngineScope.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

struct DisplayListTest : testing::Test {
    /// Notes "<name>+", "<name>-", "<name> click" and "<name> down", "move" or "up".
    template <class T>
    std::shared_ptr<T> watched(std::shared_ptr<T> object, const std::string& name) {
        // The handlers copy the name and do not hold the object, so watching never keeps an object
        // alive.
        watches += object->addedToStage.connect([=, this] { events.push_back(name + "+"); });
        watches += object->removedFromStage.connect([=, this] { events.push_back(name + "-"); });
        watches += object->clicked.connect([=, this] { events.push_back(name + " click"); });
        watches += object->touched.connect([=, this](const Touch& touch) {
            // The phase serves as the index, so the words must stand in the order of the
            // TouchPhase values.
            events.push_back(name + std::array{" down", " move", " up"}[static_cast<int>(touch.phase)]);
        });
        return object;
    }
    std::vector<std::string> taken() { return std::exchange(events, {}); }

    // Half the stage's size, with bars at the sides.
    test::EngineScope engine{test::packageDir(), std::make_unique<NullGraphics>(Size{600, 270})};
    std::vector<std::string> events;
    // Declared last and so destroyed first: the handlers go before the list they write to and
    // before the stage.
    Subscriptions watches;
};

TEST_F(DisplayListTest, BoundsFollowScaleTurnAndPivotAndLeaveOutWhatIsHidden) {
    const auto group = engine.stage.add<Sprite>();
    const auto quad = group->add<Quad>(40, 20);
    group->add<Quad>(900, 900)->visible = false;
    quad->setPivot({20, 10});
    quad->setRotation(PI / 2);
    group->setScale(2);
    group->setPosition({100, 200});
    // Around its pivot the turned quad spans -10 to 10 across and -20 to 20 down. Scaled by 2 and
    // moved to (100, 200), it starts at x 80 and ends at y 240. The hidden quad would have pushed
    // the bottom to 2000.
    const Rect bounds = group->getBounds(nullptr);
    EXPECT_NEAR(bounds.x, 80, 1e-9);
    EXPECT_NEAR(bounds.bottom(), 240, 1e-9);

    quad->setMatrix({-3, 0, 0, 1, 5, 0});
    // The width was 3 * 40 = 120, so 80 needs a scale of 2. The sign stays, which keeps the quad
    // mirrored.
    quad->setWidth(80);
    EXPECT_EQ(quad->scale(), (Point{-2, 1}));
    // The group would become a child of its own child, a loop in the tree.
    EXPECT_THROW(group->add<Sprite>()->addChild(group), std::invalid_argument);
}

TEST_F(DisplayListTest, StageEventsComeOnceEachWhileHandlersChangeTheTree) {
    const auto group = watched(std::make_shared<Sprite>(), "group");
    Quad& first = *watched(group->add<Quad>(1, 1), "first");
    watched(group->add<Quad>(1, 1), "second");
    // Connected after the handler that notes "first+", so that entry comes before "first-".
    watches += first.addedToStage.connect([&] { first.removeFromParent(); });

    engine.stage.addChild(group);
    engine.stage.addChild(group);
    // "second" still gets its event although its sibling left during the round, and adding the
    // group a second time brings no events.
    EXPECT_THAT(taken(), ElementsAre("group+", "first+", "first-", "second+"));
    engine.stage.clear();
    EXPECT_THAT(taken(), ElementsAre("group-", "second-"));
}

TEST_F(DisplayListTest, ATouchBubblesStaysWithItsTargetAndClicksWhatHoldsBothEnds) {
    const auto group = watched(engine.stage.add<Sprite>(), "group");
    watched(group->add<Quad>(100, 100), "left");
    watched(group->add<Quad>(100, 100), "right")->setX(100);
    // Lies on top of both quads and would catch each touch if it were touchable.
    group->add<Quad>(200, 100)->touchable = false;

    engine.touch(TouchPhase::Began, {95, 50});
    engine.touch(TouchPhase::Ended, {105, 50});
    // The touch ends over "right" but is still reported to "left", where it began. The click goes
    // to the group, the nearest object that holds both ends.
    EXPECT_THAT(taken(), ElementsAre("left down", "group down", "left up", "group up", "group click"));

    group->clipRect = Rect{0, 0, 100, 100};
    // The point is within "right" but outside the clip, which ends at 100, so nothing is hit.
    engine.tap({105, 50});
    EXPECT_THAT(taken(), ElementsAre());
}

TEST_F(DisplayListTest, ATouchWhoseTargetIsDestroyedStillEndsForItsParent) {
    const auto group = watched(engine.stage.add<Sprite>(), "group");
    // The tree alone holds this quad, so its own handler destroys it in the middle of the touch.
    watches += group->add<Quad>(100, 100)->touched.connect([&](const Touch&) { group->removeChildren(); });
    engine.tap({50, 50});
    EXPECT_THAT(taken(), ElementsAre("group down", "group up"));
}

TEST_F(DisplayListTest, TheUpperLayersTakeOnlyTheTouchesThatTheyListenFor) {
    watched(engine.stage.add<Quad>(200, 100), "game");
    watched(engine.stage.movieLayer().add<Quad>(100, 100), "zone");
    // Covers the zone and reaches beyond it but has no listener. The first tap must pass through
    // it to the zone, the second at x 150 all the way to the game.
    engine.stage.movieLayer().add<Quad>(200, 100);
    engine.tap({50, 50});
    engine.tap({150, 50});
    EXPECT_THAT(taken(),
                ElementsAre("zone down", "zone up", "zone click", "game down", "game up", "game click"));
}

// At half size the stage takes 480 of the 600 pixels of width, leaving 60 on each side, or 120 in
// stage units. So -100 and 1060 lie in the bars beside a stage 960 wide.
TEST_F(DisplayListTest, ATouchInABarGoesToTheBarsAloneAndOneThatMovesThereStaysWithItsTarget) {
    watched(engine.stage.add<Quad>(960, 540), "game");
    watches += engine.stage.barTouched.connect([this](const Touch& touch) {
        events.push_back(std::array{"bar down ", "bar move ", "bar up "}[static_cast<int>(touch.phase)] +
                         std::to_string(toInt(touch.position.x)));
    });
    engine.touch(TouchPhase::Began, {-100, 50});
    engine.touch(TouchPhase::Moved, {50, 50});
    engine.touch(TouchPhase::Ended, {50, 50});
    engine.touch(TouchPhase::Began, {900, 50});
    engine.touch(TouchPhase::Moved, {1060, 50});
    engine.touch(TouchPhase::Ended, {1060, 50});
    EXPECT_THAT(taken(), ElementsAre("bar down -100", "bar move 50", "bar up 50", "game down", "game move",
                                     "game up"));
}

}  // namespace
