/*
 * Checks how view descriptions in JSON become textures, animations and tiled strips, and which
 * animation files a run has to load. The fixture starts a run first, so the atlas and the rig are
 * there to be looked up by name. Bad input is expected to give a placeholder or null together with
 * exact error lines, which are taken after each group of calls so that the groups stay apart.
 */
#include "game/view/ViewFabric.h"

#include "AssetsFixture.h"
#include "game/core/Presets.h"

#include <nlohmann/json.hpp>

using namespace engine;
using namespace game;
using namespace testing;

namespace {

class Views : public test::AssetsFixture {
protected:
    Views() { startRun(); }

    /// Valid until the next call.
    Record view(std::string_view json) { return _view = parseJson(json); }

private:
    // Owns the data behind the record that view returns, and each call overwrites it.
    Json _view;
};

TEST_F(Views, AMissingPictureGetsThePlaceholder) {
    EXPECT_EQ(ViewFabric::createTexture(view(R"({"texture": "assets/tile.png"})"))->width(), 100);
    EXPECT_EQ(ViewFabric::createTexture(view(R"({"texture": "absent"})"))->width(), 10);
    EXPECT_EQ(ViewFabric::createTexture(view("{}")), nullptr);
    EXPECT_THAT(takeErrors(),
                ElementsAre("Failed to find texture absent", "Object is missing parameter texture"));
}

TEST_F(Views, OnlyAScaleAnimIsStretched) {
    const auto create = [&](const std::string& type, std::optional<Size> size) {
        return ViewFabric::createAnim(view(R"({"texture": "swf/gun.swf", "type": ")" + type + "\"}"), size);
    };
    const ArmaturePtr held = create("scale_anim", Size{50, 140});
    // Both sides are fitted on their own, so the proportions of the rig are not kept.
    EXPECT_EQ(held->display()->getBounds(nullptr).size(), (Size{50, 140}));
    EXPECT_EQ(create("anim", Size{50, 140})->display()->scaleX(), 1);
    // An unknown type is refused only when a size is given. The single error line below belongs to
    // the next call.
    EXPECT_NE(create("tiled_anim", {}), nullptr);
    EXPECT_EQ(create("tiled_anim", Size{50, 140}), nullptr);
    EXPECT_THAT(takeErrors(), ElementsAre("Unsupported anim type tiled_anim"));
    // The loader counts under the bare key "gun", although the views name the whole path.
    EXPECT_EQ(LoaderProvider::getInst().animLoader().getStat().at("gun").count, 1);

    EXPECT_EQ(ViewFabric::createAnim(view(R"({"texture": "absent"})")), nullptr);
    EXPECT_THAT(takeErrors(), Contains("Failed to find animation absent"));
}

TEST_F(Views, TheOffsetCentresTheHiddenMarker) {
    const ArmaturePtr armature = ViewFabric::createAnim(view(R"({"texture": "gun"})"));
    // The marker is centred on the origin; the parts and the other marker measure 94 x 24.
    EXPECT_EQ(ViewFabric::getImageOffsetByBounds(*armature), (Point{47, 12}));
    // Measuring must leave the armature in "idle" and off any parent.
    EXPECT_EQ(armature->currentAnimation(), "idle");
    EXPECT_EQ(armature->display()->parent(), nullptr);
    armature->play("shoot");
    // The marker has to stay hidden when another animation starts.
    EXPECT_FALSE(armature->getBone("bounds")->display()->visible);
}

TEST_F(Views, StripPiecesOverlap) {
    const auto textures = ViewFabric::getTiledTexturesDict(
        view(R"({"start": "tile", "middle": "tile", "end": "tile", "offset_x": 0, "offset_y": 0})"));
    // Fills a fresh sprite and returns the x of each piece in the order of its children.
    const auto places = [&](double length, double offsetX) {
        const auto strip = std::make_shared<Sprite>();
        ViewFabric::fillTiledTexture(*strip, *textures, length, offsetX, 3);
        std::vector<double> xs;
        for (const auto& piece : strip->children()) {
            EXPECT_EQ(piece->y(), -7);
            xs.push_back(piece->x());
        }
        return xs;
    };
    // Pieces are 100 wide but set 96 apart, so each covers 4 pixels of the one before. Six of them
    // end at 480 + 100 = 580.
    EXPECT_THAT(places(600.9, 0), ElementsAre(0, 96, 192, 288, 384, 480));
    // The offset moves the strip to the left, and a seventh piece makes up for it.
    EXPECT_THAT(places(600, 10), ElementsAre(-10, 86, 182, 278, 374, 470, 566));
    // A strip has at least its start and its end, even when it is shorter than one piece.
    EXPECT_THAT(places(50, 0), ElementsAre(0, 96));
    // This length would take about ten billion pieces, so it is refused before they are made.
    EXPECT_THROW(places(1e12, 0), DataError);

    // Two parameters are missing here, and both are reported by the one call.
    EXPECT_FALSE(
        ViewFabric::getTiledTexturesDict(view(R"({"middle": "tile", "end": "tile", "offset_x": 0})")));
    // Textures are different: the first one not found ends the search, so "lost" is not reported.
    EXPECT_FALSE(ViewFabric::getTiledTexturesDict(
        view(R"({"start": "tile", "middle": "gone", "end": "lost", "offset_x": 0, "offset_y": 0})")));
    EXPECT_THAT(takeErrors(),
                ElementsAre("Object is missing parameter start", "Object is missing parameter offset_y",
                            "Failed to find texture gone"));
}

TEST_F(Views, TheLoadListCoversEveryBulletAndNoStillPicture) {
    // The order counts here, unlike in the full lists below.
    EXPECT_THAT(ViewFabric::getAnimByPreset(Presets::presets().getAllPresets()["rocket"]["default"]),
                ElementsAre("swf/rocket.swf", "swf/boom.swf", "swf/attention.swf"));
    EXPECT_THAT(ViewFabric::getCommonBulletAnims(),
                ElementsAre("swf/shot.swf", "swf/pop.swf", "swf/bang.swf"));
    const std::vector<std::string> campaign{"swf/nut.swf",
                                            "swf/two.swf",
                                            "swf/part.swf",
                                            "swf/rocket.swf",
                                            "swf/boom.swf",
                                            "swf/attention.swf",
                                            "swf/shield.swf",
                                            "swf/shot.swf",
                                            "swf/pop.swf",
                                            "swf/bang.swf",
                                            "swf/pause.swf",
                                            "swf/a.swf",
                                            "swf/boosters/booster_popup.swf"};
    // The order is free, but the match is exact: a file listed twice, a still picture or any other
    // extra would fail it.
    EXPECT_THAT(ViewFabric::getAllAnimSwf("swf/a.swf", false), UnorderedElementsAreArray(campaign))
        << "of the heroes only the current one, and nothing of the free run";
    std::vector<std::string> freeRun = campaign;
    freeRun.emplace_back("swf/free.swf");
    // A free run adds one file to the campaign's list and takes none away.
    EXPECT_THAT(ViewFabric::getAllAnimSwf("swf/a.swf", true), UnorderedElementsAreArray(freeRun));
}

}  // namespace
