/*
 * Checks movie clips from package to playback: nested timelines, frame pacing, changes made by
 * code, taps and damaged files. MoviePlayer loads one movie whose root starts at frame 1, and the
 * scope's steps drive it. Clips nested in the root keep their own frame counters, while the root's
 * timeline decides when they are present. The last two tests build packages of their own to see
 * which are refused, and with what message.
 */
#include "Packages.h"
#include "engine/codec/Bitmap.h"
#include "engine/codec/CompressedPicture.h"
#include "engine/codec/DecodeError.h"
#include "engine/codec/Zip.h"
#include "engine/display/TextField.h"
#include "engine/movie/MovieLoader.h"
#include "engine/runtime/Json.h"
#include "support/EngineScope.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace testing;

namespace {

// The full-size marker is the last child and lies over the button. The mover's last key is at 11,
// beyond the 10 frames, so the root stops just short of it.
constexpr const char* SHOW = R"(
    "root": {"frames": 10, "labels": {"end": 10, "middle": 5}, "stops": [10], "children": [
        {"name": "mover", "part": "a", "tracks": {"x": "1:0 11:100:linear"}},
        {"name": "guest", "symbol": "wheel", "at": [200, 0], "from": 3, "to": 6},
        {"name": "button", "symbol": "tap", "at": [300, 100]},
        {"name": "title", "text": {"rect": [5, 6, 70, 20], "size": 12}},
        {"name": "bounds", "rect": [0, 0, 960, 540]}]},
    "symbols": {"wheel": {"frames": 3}, "tap": {"frames": 4, "stops": [1], "children": [{"part": "a"}]}})";

class MoviePlayer : public Test {
protected:
    test::EngineScope scope;
    MovieClipPtr root = MovieLoader::fromBytes(test::packageOf(SHOW));
};

TEST_F(MoviePlayer, ClipsRunOnTheirOwnTimelines) {
    // The file lists "end" first; labels come sorted by frame.
    EXPECT_EQ(root->labels().front().name, "middle");
    EXPECT_EQ(root->child<TextField>("title")->position(), (Point{5, 6}));
    std::vector<int> guestFrames;
    const Subscription watching = root->enterFrame.connect([&] {
        const MovieClipPtr guest = root->child("guest");
        guestFrames.push_back(guest ? guest->currentFrame() : 0);
        EXPECT_TRUE(!guest || root->getChildIndex(*guest) == 1);
    });
    scope.step(6);
    // Six steps show root frames 2 to 7. The guest is present from 3 to 6 and its clip has three
    // frames, so it plays 1, 2, 3 and starts again at 1 before it leaves.
    EXPECT_THAT(guestFrames, ElementsAre(0, 1, 2, 3, 1, 0));
    scope.step(20);
    EXPECT_EQ(root->currentFrame(), 10);
    // Frame 10 is nine tenths of the way from key 1 to key 11.
    EXPECT_NEAR(root->child<DisplayObject>("mover")->x(), 90, 1e-9);
    EXPECT_EQ(root->childOfSymbol("tap")->currentFrame(), 1);
}

TEST_F(MoviePlayer, KeepsThirtyFramesASecondButSkipsNone) {
    for (int frame = 0; frame < 6; ++frame)
        scope.runtime.step(1.0 / 60);
    // Six steps of 1/60 s make 0.1 s, three movie frames, counted from frame 1.
    EXPECT_EQ(root->currentFrame(), 4);
    scope.runtime.step(3);
    scope.runtime.step(0.001);
    // The 3 s step and the tiny one after it add a single frame together: missed time is dropped,
    // not caught up.
    EXPECT_EQ(root->currentFrame(), 5);
}

TEST_F(MoviePlayer, WhatCodeSetsOutlastsTheTimeline) {
    root->gotoAndStop(4);
    const MovieClipPtr guest = root->child("guest");
    const MovieClipPtr button = root->child("button");
    // Past the end, so it is held to the last frame, 3.
    guest->gotoAndStop(99);
    guest->setX(7);
    button->gotoAndPlay(0);
    // The guest is absent at frame 1 and comes back at 3; it must be the same object, with the
    // frame and position set here.
    root->gotoAndPlay(1);
    scope.step(3);
    EXPECT_EQ(root->child("guest"), guest);
    EXPECT_EQ(guest->currentFrame(), 3);
    EXPECT_EQ(guest->x(), 7);
    // Playing on from frame 1 leaves the stop there behind: 1 + 3 steps = 4.
    EXPECT_EQ(button->currentFrame(), 4);
}

TEST_F(MoviePlayer, ATapReachesAClipBehindAMarkerAndAListenerMayDropTheMovie) {
    scope.stage.movieLayer().addChild(root);
    const std::weak_ptr<MovieClip> watched = root;
    Subscription ending;
    const Subscription tapping = root->child("button")->clicked.connect([&] {
        // The pointer returned by exchange keeps the movie alive until removeFromParent is done;
        // then the movie dies while its own signal is still calling this listener.
        ending = root->enterFrame.connect([&] { std::exchange(root, nullptr)->removeFromParent(); });
    });
    scope.tap({305, 105});
    scope.step(2);
    EXPECT_TRUE(watched.expired());
}

TEST_F(MoviePlayer, BadFilesEndInAnError) {
    // Each symbol uses the one before it four times, so s9 alone would unfold into 4^9 = 262144
    // copies of s0 from a short file. The brace that closes "symbols" is added in the table below.
    std::string wide = R"("root": {"children": [{"symbol": "s9"}]}, "symbols": {"s0": {})";
    for (int level = 1; level < 10; ++level) {
        const std::string use = R"({"symbol": "s)" + std::to_string(level - 1) + "\"}";
        wide += ", \"s" + std::to_string(level) + R"(": {"children": [)" + use + "," + use + "," + use + "," +
                use + "]}";
    }
    const std::pair<std::string, const char*> cases[] = {
        {R"("root": {"children": [{"symbol": "s"}]}, "symbols": {"s": {"children": [{"symbol": "s"}]}})",
         "itself"},
        {wide + "}", "too many objects"},
        {R"("root": {"frames": 2, "stops": [3]})", "root.stops[0]"},
        {R"("root": {"children": [{"part": "lost"}]})", "lacks the part"},
        {R"("root": )" + std::string(5000, '['), "nested too deeply"},
    };
    for (const auto& [members, cause] : cases) {
        const auto file = scope.home.write("bad.swf", asText(test::packageOf(members)));
        std::string error;
        const Subscription load =
            MovieLoader::load(file, [&](Loaded<MovieClipPtr> movie) { error = movie.error; });
        scope.step();
        EXPECT_THAT(error, HasSubstr(cause));
    }
}

TEST_F(MoviePlayer, APageOfBlocksIsReadInPlaceOfItsPngAndADamagedOneIsNamed) {
    // A block of 4 x 4 pixels takes 16 bytes, and 32 x 16 pixels are 8 x 4 blocks.
    const CompressedPicture blocks{32, 16, CompressedPicture::Format::Dxt5, Bytes(16 * 8 * 4)};
    const Bytes atf = encodeAtf(blocks);
    const Bytes cut(atf.begin(), atf.begin() + static_cast<std::ptrdiff_t>(atf.size() / 2));
    const auto packageWith = [](std::vector<ZipEntry> pictures) {
        std::vector<ZipEntry> entries{
            {"description.json", toBytes(R"({"name": "toy", "parts": {"a": [0, 0]}, "root": {"children": [
                                                {"name": "a", "part": "a"}]}})")},
            {"atlas0.xml", toBytes(R"(<TextureAtlas><SubTexture name="a" x="0" y="0" width="30" height="10"/>
                                      </TextureAtlas>)")}};
        entries.insert(entries.end(), pictures.begin(), pictures.end());
        return writeZip(entries);
    };
    // The blocks win over a PNG of the same page: an unreadable PNG does no harm, and a good one
    // does not stand in for damaged blocks.
    const std::pair<Bytes, const char*> cases[] = {
        {packageWith({{"atlas0.atf", atf}}), ""},
        {packageWith({{"atlas0.png", toBytes("not a picture")}, {"atlas0.atf", atf}}), ""},
        {packageWith({{"atlas0.png", encodePng({30, 10, Bytes(30 * 10 * 4, 255)})}, {"atlas0.atf", cut}}),
         "atlas0.atf: "},
    };
    for (const auto& [package, cause] : cases) {
        std::string error;
        try {
            EXPECT_TRUE(MovieLoader::fromBytes(package)->child<DisplayObject>("a"));
        } catch (const DecodeError& failure) {
            error = failure.what();
        }
        // An empty cause is found in any text, so only this line catches an unexpected error.
        EXPECT_EQ(error.empty(), *cause == '\0') << error;
        EXPECT_THAT(error, HasSubstr(cause));
    }
}

}  // namespace
