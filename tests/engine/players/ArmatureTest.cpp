/*
 * Plays one small rig and checks poses, events, replaced displays and refused descriptions. The
 * fixture unpacks the rig, builds an armature from it and writes labels, loops and endings into
 * one list, so that their order can be compared. Tests start an animation with play and move it
 * with advanceTime, which poses the bones and sends the events passed on the way.
 */
#include "Packages.h"
#include "engine/display/Image.h"
#include "engine/runtime/Json.h"
#include "engine/skeleton/ArmatureFactory.h"
#include "support/EngineScope.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace testing;

namespace {

// The hand stands before its parent, the arm, and "late" before "start", so neither bones nor
// labels can be taken in file order. Pivots are in the rig's space, not relative to the parent.
constexpr const char* TOY = R"(
    "bones": [
        {"name": "hand", "parent": "arm", "part": "b", "pivot": [100, 0]},
        {"name": "slot", "parent": "hand", "pivot": [110, 0]},
        {"name": "arm", "part": "a"},
        {"name": "bounds", "rect": [-5, -6, 30, 40]}],
    "animations": {
        "swing": {"duration": 1, "labels": {"late": 0.8, "start": 0},
                  "tracks": {"arm": {"rot": "0:0 1:90:linear"}, "hand": {"part": "0:b 0.5:a 0.7:-"}}},
        "slide": {"duration": 0.5, "loop": true, "labels": {"step": 0.5}, "tracks": {"arm": {"x": "0:0 1:100:linear"}}},
        "fade": {"duration": 1, "tracks": {"arm": {"alpha": "0:0.5 1:0"}}}})";

class ArmaturePlayer : public Test {
protected:
    ArmaturePlayer() {
        const RigPackage package = RigPackage::unpack(test::packageOf(TOY));
        ArmatureFactory factory;
        factory.addRig("toy", package.rig);
        factory.addAtlas("toy", package.atlas, decodePicture(package.picture));
        toy = factory.buildArmature("toy");
        listening += toy->frameLabel.connect([this](const std::string& label) { events.push_back(label); });
        listening += toy->loopCompleted.connect([this](const std::string&) { events.push_back("loop"); });
        listening +=
            toy->completed.connect([this](const std::string& name) { events.push_back("end " + name); });
    }

    DisplayObject& shown(const char* bone) { return *toy->getBone(bone)->display(); }

    test::EngineScope scope;
    ArmaturePtr toy;
    std::vector<std::string> events;
    // Declared last and so destroyed first: the listeners are gone before the list they write to.
    Subscriptions listening;
};

TEST_F(ArmaturePlayer, ChildrenFollowTheirParents) {
    // The marker spans x -5 to 25 and y -6 to 34; the hand's part reaches x 100 + 20 = 120, which
    // makes the union 125 wide and 40 high.
    EXPECT_EQ(toy->display()->getBounds(toy->display().get()), (Rect{-5, -6, 125, 40}));
    toy->play("swing");
    toy->advanceTime(2.0 / 3);
    EXPECT_EQ(static_cast<Image&>(shown("hand")).texture()->name, "a");
    toy->advanceTime(5);
    EXPECT_FALSE(shown("hand").visible);
    // The arm has turned by 90 degrees, which carries the hand's pivot from (100, 0) to (0, 100),
    // even while the hand is hidden.
    EXPECT_NEAR(shown("hand").y(), 100, 1e-9);

    toy->play("fade");
    EXPECT_EQ(shown("hand").position(), (Point{100, 0}));
    EXPECT_EQ(shown("hand").alpha, 0.5);
    toy->advanceTime(1);
    EXPECT_EQ(toy->display()->width(), 30) << "only the marker is left";
}

TEST_F(ArmaturePlayer, EventsComeOnceAndInOrder) {
    toy->play("swing");
    toy->play("unknown");
    for (int frame = 0; frame < 30; ++frame)
        toy->advanceTime(1.0 / 30);
    EXPECT_FALSE(toy->isPlaying());
    toy->play("slide", {.loops = 2});
    toy->advanceTime(60);
    toy->advanceTime(60);
    // One step of 60 s covers both passes of "slide". The last pass ends with "end" in place of
    // "loop", and the second long step adds nothing. The unknown name did not disturb "swing".
    EXPECT_THAT(events, ElementsAre("start", "late", "end swing", "step", "loop", "step", "end slide"));
}

TEST_F(ArmaturePlayer, StretchesWindsBackAndSurvivesAnyStep) {
    toy->play("slide", {.duration = 2000});
    toy->advanceTime(900);
    toy->advanceTime(-300);
    // 900 - 300 = 600 of 2000 s is 0.3 of the way to 100. The label at 0.5 would come at 1000 s,
    // so no event is due.
    EXPECT_NEAR(shown("arm").x(), 30, 1e-9);
    toy->advanceTime(-1e9);
    toy->advanceTime(NAN);
    EXPECT_EQ(shown("arm").x(), 0);
    EXPECT_THAT(events, IsEmpty());
    toy->advanceTime(INFINITY);
    EXPECT_TRUE(toy->isPlaying());
}

TEST_F(ArmaturePlayer, AListenerMayReplaceTheAnimationOrLetGoOfTheArmature) {
    listening += toy->frameLabel.connect([this](const std::string&) { toy->play("fade"); });
    listening += toy->completed.connect([this](const std::string&) { toy.reset(); });
    toy->play("swing");
    toy->advanceTime(5);
    // "start" swaps in "fade" during the step; the rest of the 5 s is not spent on the new
    // animation, or it would have ended here.
    EXPECT_TRUE(toy->isPlaying());
    toy->advanceTime(5);
    EXPECT_THAT(events, ElementsAre("start", "end fade"));
}

TEST_F(ArmaturePlayer, ABonesDisplayCanBeReplacedAndRestored) {
    const auto before = toy->display()->children();
    const auto gun = std::make_shared<Sprite>();
    const DisplayObjectPtr arm = toy->getBone("arm")->display();
    toy->getBone("arm")->setDisplay(nullptr);
    toy->getBone("slot")->setDisplay(gun);
    toy->play("slide");
    toy->advanceTime(0.25);
    toy->getBone("arm")->setDisplay(arm);
    // Children keep the order of the bone list: hand, slot, arm, marker. A display put in later
    // takes its bone's place, not the end.
    EXPECT_THAT(toy->display()->children(), ElementsAre(before[0], gun, arm, before[2]));
    // Halfway through "slide" the arm has moved by 50, so the slot is at 110 + 50 = 160. The arm's
    // display gets its position on return, without another advanceTime.
    EXPECT_EQ(gun->position(), (Point{160, 0}));
    EXPECT_EQ(arm->x(), 50);
}

TEST(RigPackage, RefusesWhatCannotBePlayed) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("bones": [{"name": "x", "parent": "y"}, {"name": "y", "parent": "x"}])", "circle"},
        {R"("bones": [{"name": "x", "parent": "y"}])", "no bone \"y\""},
        {R"("bones": [{"name": "x", "part": "lost"}])", "lacks the part"},
        {R"("bones": [], "animations": {"idle": {"duration": 0}})", "animations.idle.duration"},
        {R"("bones": 3)", "must be a list"},
    };
    for (const auto& [members, cause] : cases) {
        const Bytes file = test::packageOf(members);
        EXPECT_THAT([&] { RigPackage::unpack(file); }, ThrowsMessage<DataError>(HasSubstr(cause)));
    }
}

}  // namespace
