/*
 * Checks the house ads, an interstitial driven by string commands and a video driven by methods,
 * through loading, showing and closing. They are judged by what can be seen from outside: their
 * signals, the children of the system layer and the number of live textures. Loading needs frames,
 * so the tests step the engine between asking for an ad and showing it.
 */
#include "engine/codec/Zip.h"
#include "engine/services/HouseInterstitial.h"
#include "engine/services/HouseVideo.h"
#include "support/EngineScope.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace testing;

namespace {

constexpr const char* CARD = "swf/ads/house_card.swf";
constexpr const char* CLIP = "swf/ads/house_clip.swf";

class HouseAds : public Test {
protected:
    int textures() const { return scope.stage.graphics().liveTextures(); }
    bool showing() const { return !scope.stage.systemLayer().children().empty(); }

    test::EngineScope scope;
};

TEST_F(HouseAds, AnAdTakesGpuMemoryOnlyWhileOpenAndOpensAgainAfterClosing) {
    const int before = textures();
    HouseInterstitial card(CARD, "https://example.invalid/");
    std::vector<std::string> statuses;
    const Subscription listening =
        card.status.connect([&](std::string_view status) { statuses.emplace_back(status); });
    for (int showing = 0; showing < 2; ++showing) {
        card.call("load", {});
        scope.step(2);
        // Loading alone must not raise the texture count; it rises with show and is back one frame
        // after hide.
        EXPECT_EQ(textures(), before) << "loaded " << showing;
        ASSERT_TRUE(card.call("show", {}));
        EXPECT_GT(textures(), before);
        // The loop variable hides the member function of the same name, hence the explicit this.
        EXPECT_TRUE(this->showing());
        card.call("hide", {});
        scope.step();
        EXPECT_EQ(textures(), before) << "closed " << showing;
        EXPECT_FALSE(this->showing());
    }
    EXPECT_THAT(statuses, ElementsAre("ADS_LOADED", "ADS_SHOWN", "ADS_CLOSED", "ADS_LOADED", "ADS_SHOWN",
                                      "ADS_CLOSED"));

    HouseVideo video(CLIP, {});
    int ended = 0;
    const Subscription completing = video.videoCompleted.connect([&](std::string_view) { ++ended; });
    video.init("");
    scope.step(2);
    ASSERT_TRUE(video.canShowCampaigns());
    EXPECT_EQ(textures(), before);
    video.show(true);
    EXPECT_GT(textures(), before);
    scope.step(10 * 60);  // the clip ends by itself
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(showing());
    EXPECT_EQ(textures(), before);
}

TEST_F(HouseAds, AClosedClipBringsTheGameBackUnlessTheProgramEnds) {
    HouseVideo video(CLIP, {});
    int activations = 0;
    const Subscription counting = scope.runtime.activated.connect([&] { ++activations; });
    video.init("");
    scope.step(2);
    // Both rounds share one runtime, so the round that quits has to come last. The clip leaves the
    // stage in both, but only the first hide may activate the game.
    for (const bool ending : {false, true}) {
        video.show(true);
        ASSERT_TRUE(showing()) << ending;
        if (ending)
            scope.runtime.quit();
        video.hide();
        EXPECT_FALSE(showing()) << ending;
        scope.step(2);
    }
    EXPECT_EQ(activations, 1);
}

TEST(HouseAd, ADamagedOrMissingFileIsNotOffered) {
    const test::TempDir app;
    app.write("swf/ads/damaged.swf", "not a movie");
    // A whole archive, whose first page of blocks is cut short.
    std::vector<ZipEntry> card = readZip(asBytes(test::readFile(test::packageDir() / CARD)));
    // The reference changes the entry in place before it is packed again, so the archive is well
    // formed and only the data inside is short. The entry must exist, as the search result is
    // dereferenced directly.
    Bytes& blocks = std::ranges::find(card, "atlas0.atf", &ZipEntry::name)->data;
    blocks.resize(blocks.size() / 2);
    app.write("swf/ads/cut.swf", asText(writeZip(card)));
    test::EngineScope damaged(app.path());
    // Text in place of a movie, a card with half of one entry and no file at all must end alike:
    // the load reports failure, then show refuses and reports that nothing is available.
    for (const char* path : {"swf/ads/damaged.swf", "swf/ads/cut.swf", "swf/ads/missing.swf"}) {
        HouseInterstitial card(path, "https://example.invalid/");
        std::vector<std::string> statuses;
        const Subscription listening =
            card.status.connect([&](std::string_view status) { statuses.emplace_back(status); });
        card.call("load", {});
        damaged.step(2);
        EXPECT_FALSE(card.call("show", {})) << path;
        EXPECT_THAT(statuses, ElementsAre("ADS_FAILED_LOAD", "ADS_NOT_AVAILABLE")) << path;
    }
    damaged.uncaught.clear();
}

}  // namespace
