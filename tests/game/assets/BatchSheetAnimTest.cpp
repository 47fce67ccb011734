/*
 * Plays a small sheet built in memory and checks which labels, wraps and ends the player reports
 * for each step of time, and which frame it then shows. The fixture's listeners write every signal
 * into one list, so the order between different signals is checked as well. Later tests cover
 * listeners that restart or release the player in the middle of a step, the measuring of frames,
 * and players with nothing to draw. Times are mostly binary fractions of a second, so steps land
 * exactly on frame borders.
 */
#include "game/shared/anim/BatchSheetAnim.h"

#include "engine/display/NullGraphics.h"
#include "engine/display/Sprite.h"
#include "engine/framework/GameObject.h"
#include "game/shared/Assert.h"
#include "game/shared/anim/BatchSheet.h"
#include "support/EngineScope.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace game;
using namespace testing;

namespace {

/// At 16 frames a second. In frame k of "idle" the quad and the marker lie k pixels to the right.
std::shared_ptr<BatchSheet> makeSheet() {
    const auto texture = std::make_shared<Texture>(Texture{.size = {40, 20}});
    // The label on frame 0 has no frame before it to fire in, and no expectation below contains
    // it.
    AnimData idle{"idle", {}, {{0, "never"}, {3, "three"}, {4, "four"}, {14, "fourteen"}}};
    for (int frame = 0; frame < 16; ++frame) {
        const Matrix place = Matrix::translation({frame - 10.0, 5});
        idle.frameData.push_back({{{texture, place}}, {{"bounds", {place, 10, 6}}}});
    }
    // One frame whose two quads are there but cannot be seen, one by alpha and one by its flag.
    // The "empty" animation below has no frames at all.
    const QuadVector unseen{{{.texture = texture, .alpha = 0}, {.texture = texture, .visible = false}}};
    return std::make_shared<BatchSheet>(SheetData{"sheet", 16, {idle, {"unseen", {unseen}}, {"empty"}}});
}

class Player : public Test {
protected:
    Player() {
        listening +=
            player->completed.connect([&](const std::string& name) { _events.push_back("end " + name); });
        listening += player->loopCompleted.connect([&](const std::string&) { _events.emplace_back("wrap"); });
        listenToLabels();
    }

    // Separate from the other listeners so that a test can cancel it and connect it again.
    void listenToLabels() {
        labels = player->frameEvent.connect(
            [&](const BatchFrameEvent& event) { _events.push_back(event.frameLabel); });
    }

    // Returns the events since the last call and empties the list, so each expectation sees only
    // its own step.
    std::vector<std::string> advance(double seconds) {
        player->advanceTime(seconds);
        return std::exchange(_events, {});
    }

    // Undoes the placing in makeSheet: frame 4 has its marker at -6, and -6 + 10 gives 4.
    double frameShown() const { return player->getBone("bounds")->matrix.tx + 10; }

    test::EngineScope scope;
    BatchSheetAnimPtr player = std::make_shared<BatchSheetAnim>(makeSheet());
    Subscriptions listening;
    Subscription labels;

private:
    std::vector<std::string> _events;
};

TEST_F(Player, ALabelFiresOnceWhileTheFrameBeforeItShows) {
    player->play("idle");
    // Each step is half a frame. After step 4 the player stands exactly at the start of frame 2
    // and "three" is still silent; step 5 goes past it, to 2.5, and fires the label while frame 2
    // shows.
    for (int step = 1; step <= 8; ++step) {
        const auto events = advance(1.0 / 32);
        if (step == 5 || step == 7)
            EXPECT_THAT(events, ElementsAre(step == 5 ? "three" : "four"));
        else
            EXPECT_THAT(events, IsEmpty()) << step;
        EXPECT_EQ(frameShown(), step / 2);
    }
}

TEST_F(Player, CompletesOnlyPastItsEnd) {
    EXPECT_THAT(advance(1), IsEmpty());
    player->play("idle");
    EXPECT_THAT(advance(0.5), ElementsAre("three", "four"));
    // The position is now exactly 16 frames, the full length, and that does not yet count as the
    // end. Only the next step goes past it.
    EXPECT_THAT(advance(0.5), ElementsAre("fourteen"));
    EXPECT_THAT(advance(0.5), ElementsAre("end idle"));
    EXPECT_THAT(advance(0.5), IsEmpty());
    EXPECT_EQ(frameShown(), 15);

    player->play("idle");
    // An enormous step still reports each label once and ends once.
    EXPECT_THAT(advance(1e300), ElementsAre("three", "four", "fourteen", "end idle"));
}

TEST_F(Player, WrapsOncePerStep) {
    player->play("idle", true);
    advance(0.75);
    // From frame 12 the step leads to 20, which wraps to frame 4.
    EXPECT_THAT(advance(0.5), ElementsAre("fourteen", "wrap", "three", "four"));
    EXPECT_EQ(frameShown(), 4);

    // Two whole loops in one step: 4 + 32 = 36 frames. Only one wrap is made, which leaves 20, so
    // the last frame shows and the rest waits.
    EXPECT_THAT(advance(2), ElementsAre("fourteen", "wrap", "three", "four", "fourteen"));
    EXPECT_EQ(frameShown(), 15);
    // Even a step of no time makes the wrap that was left over: 20 - 16 = 4.
    EXPECT_THAT(advance(0), ElementsAre("wrap", "three", "four"));

    player->stop();
    EXPECT_THAT(advance(1), IsEmpty());
    EXPECT_EQ(frameShown(), 4);
}

TEST_F(Player, ALateListenerHearsOnlyLaterLabels) {
    labels.cancel();
    player->play("idle");
    advance(0.5);
    listenToLabels();
    // "three" and "four" went by with no label listener connected and are not repeated for the new
    // one.
    EXPECT_THAT(advance(0.5), ElementsAre("fourteen"));
}

TEST_F(Player, PlayingFromALabelStartsCleanly) {
    // Connected after the fixture's own listener, which has therefore noted the label before the
    // restart.
    Subscription restart = player->frameEvent.connect([&](const BatchFrameEvent&) { player->play("idle"); });
    player->play("idle");
    // The restart drops the rest of the step; otherwise the remaining time would fire more labels
    // and restart again.
    EXPECT_THAT(advance(2), ElementsAre("three"));
    restart.cancel();
    EXPECT_THAT(advance(0.25), ElementsAre("three", "four"));
}

TEST_F(Player, AListenerMayLetGoOfIt) {
    const std::weak_ptr<BatchSheetAnim> watched = player;
    // The fixture holds the only owning pointer, so this releases the player from inside its own
    // advanceTime. The player has to last until that call returns and be gone right after it.
    listening += player->loopCompleted.connect([&](const std::string&) { player.reset(); });
    player->play("idle", true);
    advance(1.5);
    EXPECT_TRUE(watched.expired());
}

TEST_F(Player, MeasuresTheFrameShownAndOffsetsByTheFirst) {
    const auto view = scope.stage.add<Sprite>();
    view->setPosition({100, 200});
    view->addChild(player);
    player->setX(7);
    player->play("idle");
    advance(0.5);
    // Frame 8 has its quad at -2, so x is 100 + 7 - 2 = 105.
    EXPECT_EQ(player->getBounds(nullptr), (Rect{105, 205, 40, 20}));
    // In the view's space the marker's centre is 7 - 2 + 5 = 10 across and 5 + 3 = 8 down.
    EXPECT_EQ(player->getBoneCenterPos("bounds", *view), (Point{10, 8}));
    // This rectangle is the marker's in frame 0, although frame 8 is showing.
    EXPECT_EQ(player->getViewBounds(), (Rect{-10, 5, 10, 6}));

    const auto object = std::make_shared<GameObject>("nut");
    player->initOffsetByBounds(*object);
    player->initOffsetByBounds(*object, "missing");
    player->initOffsetByBounds(*object, "unseen");
    // Half the 40 x 20 quad less the marker's centre in frame 0, which is (-5, 8): 20 + 5 = 25 and
    // 10 - 8 = 2. The two calls with an unknown and an invisible animation leave it as it was.
    EXPECT_EQ(object->viewOffset(), (Point{25, 2}));
    // Measuring must not move the playback.
    EXPECT_EQ(frameShown(), 8);

    for (const char* animation : {"unseen", "empty"}) {
        player->play(animation);
        scope.step();
        // With nothing visible the bounds shrink to an empty rectangle at the player's own
        // position.
        EXPECT_EQ(player->getBounds(view.get()), (Rect{7, 0, 0, 0}));
        EXPECT_THAT(advance(0.1), ElementsAre(std::string("end ") + animation));
    }
}

class CountedFrames : public NullGraphics {
public:
    // Keeps a reference, so the counter must be declared before the engine scope that owns these
    // graphics.
    explicit CountedFrames(int& presented) : NullGraphics({960, 540}), _presented(presented) {}
    void present() override { ++_presented; }

private:
    int& _presented;
};

// Without play there is no current frame, yet both steps must get through drawing to present.
TEST(UnplayedPlayer, DrawsNothingAndTheFramesGoOn) {
    int presented = 0;
    test::EngineScope scope(test::packageDir(), std::make_unique<CountedFrames>(presented));
    const auto player = scope.stage.add<BatchSheetAnim>(makeSheet());
    scope.step(2);
    EXPECT_EQ(presented, 2);
    EXPECT_EQ(player->animationID(), "");
}

TEST_F(Player, AssertsOnAnAnimationThatTheSheetLacks) {
    EXPECT_THROW(player->getBone("bounds"), AssertionError);
    EXPECT_THROW(player->play("missing"), AssertionError);
    // Asking for a duration is the lenient query: it answers -1 where play and getBone assert.
    EXPECT_EQ(player->getDurationAnim("missing"), -1);
}

}  // namespace
