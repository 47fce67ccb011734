/*
 * Checks scrolling and selection in a list of 100 rows, each 50 high, in a view 200 high, so that
 * it rests between 0 and 4800. Wheel events and touches go in frame by frame, and the tests read
 * the scroll position and the indices collected from selectionChanged.
 */
#include "engine/ui/TextList.h"
#include "support/EngineScope.h"

#include <gmock/gmock.h>

#include <set>

using namespace engine;
using namespace engine::ui;
using testing::ElementsAre;

namespace {

struct ListTest : testing::Test {
    ListTest() {
        list->setSize({300, 200});
        list->setRowHeight(50);
        engine.step();
    }

    void drag(Point from, double to, int frames) {
        engine.touch(TouchPhase::Began, from);
        for (int frame = 1; frame <= frames; ++frame) {
            // The factor 1.0 keeps the division out of integers, where each step but the last
            // would give 0.
            engine.touch(TouchPhase::Moved, {from.x, std::lerp(from.y, to, 1.0 * frame / frames)});
            engine.step();
        }
        engine.touch(TouchPhase::Ended, {from.x, to});
    }

    test::EngineScope engine;
    std::shared_ptr<TextList> list = engine.stage.add<TextList>(std::vector<std::string>(100, "row"));
    std::vector<int> chosen;
    Subscription choosing = list->selectionChanged.connect([this](int index) { chosen.push_back(index); });
};

TEST_F(ListTest, TheWheelScrollsToTheEndOnAFewRowsThatKnowTheirIndex) {
    std::set<DisplayObjectPtr> rows;
    for (int frame = 0; frame < 90; ++frame) {
        engine.runtime.wheeled.emit({{100, 100}, -1});
        engine.step();
        rows.insert(list->content().children().begin(), list->content().children().end());
    }
    EXPECT_NEAR(list->scrollPosition(), 4800, 1e-6);
    // Four rows fill the view and a fifth shows when the outer ones are cut, so six objects over
    // the whole way mean that rows are reused.
    EXPECT_LE(rows.size(), 6U);
    // y 190 at position 4800 is 4990, which lies in row 99. The second tap changes nothing and is
    // not reported.
    engine.tap({100, 190});
    engine.tap({100, 190});
    EXPECT_THAT(chosen, ElementsAre(99));

    list->setLabels({"only"});
    engine.step();
    EXPECT_EQ(list->scrollPosition(), 0);
    EXPECT_EQ(list->content().numChildren(), 1);
}

TEST_F(ListTest, AFlickCoastsAndNeitherItNorTheTouchThatStopsItSelects) {
    drag({100, 180}, 80, 4);
    EXPECT_EQ(list->scrollPosition(), 100);
    engine.step(3);
    const double stoppedAt = list->scrollPosition();
    EXPECT_GT(stoppedAt, 140);
    engine.tap({100, 100});
    engine.step(10);
    EXPECT_EQ(list->scrollPosition(), stoppedAt);
    EXPECT_THAT(chosen, ElementsAre());
}

TEST_F(ListTest, ItSpringsBackFromBeyondItsEndTakesAShakyTapAndFollowsItsThumb) {
    drag({100, 20}, 150, 4);
    EXPECT_LT(list->scrollPosition(), 0);
    engine.step(30);
    EXPECT_EQ(list->scrollPosition(), 0);

    // Five pixels of movement still count as a tap, on row 70 / 50 = 1.
    drag({100, 70}, 75, 1);
    EXPECT_THAT(chosen, ElementsAre(1));
    // x 297 lies on the thumb at the right edge. Moving it 80 pixels scrolls half of the 4800,
    // whereas dragging the rows downwards would scroll back.
    drag({297, 20}, 100, 4);
    EXPECT_EQ(list->scrollPosition(), 2400);
}

}  // namespace
