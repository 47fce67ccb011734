/*
 * Bakes small SVG and JSON sources, loads the results with the engine's own readers, draws them
 * through GL and checks pixels of a screenshot. A test writes its sources first, then calls
 * `bakeAndStart`, and only after that reads baked files. Positions in the checks are in stage
 * units, and `colorAt` turns them into pixels of the screenshot.
 */
#include "BakeFixture.h"
#include "engine/codec/CompressedPicture.h"
#include "engine/codec/Zip.h"
#include "engine/display/BitmapFont.h"
#include "engine/display/GlGraphics.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "engine/movie/MovieLoader.h"
#include "game/shared/anim/BatchFactory.h"
#include "game/shared/anim/BatchSheet.h"
#include "support/EngineScope.h"

using namespace engine;
using namespace testing;
using test::SQUARE;

namespace {

/// Bakes sources, and looks at them through real GL at two pixels for each of the stage's.
class BakedPictures : public test::BakeFixture {
protected:
    // The engine starts after the bake, with the baked folder as its application folder.
    // EngineScope sets its own stage size, so the size is set again here: 200 x 100 in a window of
    // 400 x 200 gives the two pixels for each unit. The stage lives as long as `scope`.
    Stage& bakeAndStart() {
        bakeAll();
        scope.emplace(app(), std::make_unique<GlGraphics>(WindowOptions{"", {400, 200}, true}));
        scope->stage.setStageSize({200, 100});
        return scope->stage;
    }

    TexturePtr picture(const std::string& path) const {
        return Texture::fromBitmap(decodePicture(asBytes(baked(path))));
    }
    // The two files belong together: the .atf holds the texels, the .xml where each piece lies
    // among them.
    TextureAtlas atlas() const {
        return {Texture::fromCompressed(decodeAtf(asBytes(baked("assets/menu.atf")))),
                AtlasDescription::parseXml(baked("assets/menu.xml"))};
    }

    static Color colorAt(const Bitmap& screen, double x, double y) {
        // At a screen width of 400, stage point (20, 38) is pixel (40, 76), which starts at byte
        // (76 * 400 + 40) * 4 = 121760. Half units reach the pixels in between.
        const std::uint8_t* pixel = &screen.pixels.at((toInt(2 * y) * screen.width + toInt(2 * x)) * 4);
        return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    }

    // Empty until `bakeAndStart`. As a member of the derived class it is destroyed before the
    // base's `folder`, so the engine goes before the files it runs on.
    std::optional<test::EngineScope> scope;
};

TEST_F(BakedPictures, AtlasPiecesKeepTheirSizeAndPlaceAndTileWithoutASeam) {
    // The atlas below uses the class `paint` and the circle `dot` without defining them, so it
    // bakes only if shared files reach it.
    writeSvg("shared/style.svg",
             R"(<style>.paint { fill: #00FF00 }</style><defs><circle id="dot" r="4"/></defs>)");
    writeSvg("atlases/menu/a.svg", SQUARE + R"svg(
        <g id="tile" data-frame="0 0 20 20" data-scale="0.5"><rect class="paint" x="-9" y="-9" width="99" height="99"/></g>
        <g id="framed" data-frame="100 100 40 30"><use href="#dot" x="130" y="110" fill="#FFFFFF" opacity="0.6"/></g>
        <filter id="blur" x="-2" y="-2" width="5" height="5"><feGaussianBlur stdDeviation="5"/></filter>
        <g id="haze"><rect width="20" height="20" filter="url(#blur)"/></g>)svg");
    Stage& stage = bakeAndStart();
    const TextureAtlas pieces = atlas();
    EXPECT_EQ(pieces.getTexture("square")->size, (Size{10, 10}));
    EXPECT_EQ(pieces.getTexture("framed")->size, (Size{40, 30}));
    // Layout still sees the full 40 x 30 frame, while the region shrinks to about the dot.
    EXPECT_LT(pieces.getTexture("framed")->region.width, 20) << "trimmed";
    EXPECT_GT(pieces.getTexture("haze")->width(), 40) << "the blur is not cut off";

    stage.add<Image>(pieces.getTexture("framed"))->setY(50);
    // The offset of 0.3 puts the joints, at 20.3 and 40.3, between pixels, where a faded edge
    // would let the black stage show through.
    for (int column = 0; column < 3; ++column)
        stage.add<Image>(pieces.getTexture("tile"))->setX(0.3 + 20 * column);
    const Bitmap screen = stage.screenshot();
    // The atlas is compressed: a flat colour comes back within a step of it.
    const Color dot = colorAt(screen, 30, 60);
    // White at an opacity of 0.6 over black gives 255 * 0.6 = 153 = 0x99 in each channel.
    for (const int shift : {0, 8, 16})
        EXPECT_NEAR(dot >> shift & 0xFF, 0x99, 2) << shift;
    EXPECT_EQ(colorAt(screen, 20, 60), BLACK);
    // Steps of half a unit visit each screen column from 2 to 119, across both joints.
    for (double x = 1; x < 60; x += 0.5)
        ASSERT_EQ(colorAt(screen, x, 0), 0x00FF00u) << x;
}

TEST_F(BakedPictures, RigsMoviesAndFontsShowWhereTheirSourcesSay) {
    writeSvg("rigs/a.svg", R"(<g id="arm"><rect x="20" y="18" width="20" height="4" fill="#FF0000"/></g>)");
    // The track turns the arm from 0 to 180 degrees over the 0.4 seconds of `idle`, its key times
    // being fractions of the duration. At 0.2 seconds the arm has made a quarter turn.
    write("rigs/a.json", R"({"output": "swf/a.swf", "picture": "a.svg", "fps": 10,
        "bones": [{"name": "arm", "pivot": [20, 20]}, {"name": "muzzle", "parent": "arm", "rect": [40, 20, 2, 2]}],
        "animations": {"idle": {"duration": 0.4, "tracks": {"arm": {"rot": "0:0 1:180:linear"}}}}})");
    write("rigs/b.json", R"({"extends": "a.json", "output": "swf/optimized/b.swf"})");
    // With its pivot (20, 20) placed at (100, 50), the arm covers x from 100 to 120, and the clip
    // cuts it at 110.
    write("movies/c.json", R"({"output": "swf/c.swf", "picture": "../rigs/a.svg",
        "root": {"clip": [0, 0, 110, 100], "children": [{"symbol": "s", "pivot": [20, 20], "at": [100, 50]}]},
        "symbols": {"s": {"children": [{"part": "arm"}]}}})");
    write("fonts/d.json", R"({"family": "Play", "bold": true, "size": 80, "characters": " I"})");
    Stage& stage = bakeAndStart();

    game::BatchFactory factory;
    factory.parseDataForConvert(asBytes(baked("swf/a.swf")));
    const ArmaturePtr armature = factory.getArmature("a");
    armature->play("idle");
    armature->advanceTime(0.2);
    stage.addChild(armature->display());
    stage.movieLayer().addChild(MovieLoader::fromBytes(asBytes(baked("swf/c.swf"))));
    BitmapFont::registerFont("d", std::make_shared<BitmapFont>(picture("font/d.png"), baked("font/d.fnt")));
    stage.add<TextField>(60, 60, "I", TextFormat{.font = "d", .size = 40})->setX(140);

    // The movie's page goes to the GPU as blocks; the rig's stays a PNG, for its containers.
    EXPECT_TRUE(findEntry(readZip(asBytes(baked("swf/c.swf"))), "atlas0.atf"));
    EXPECT_FALSE(findEntry(readZip(asBytes(baked("swf/c.swf"))), "atlas0.png"));
    EXPECT_TRUE(findEntry(readZip(asBytes(baked("swf/a.swf"))), "atlas0.png"));

    const Bitmap screen = stage.screenshot();
    // Turned about (20, 20), the arm now points down from there to y = 40, and its resting place
    // at (30, 20) is empty.
    EXPECT_EQ(colorAt(screen, 20, 38), 0xFF0000u);
    EXPECT_EQ(colorAt(screen, 30, 20), BLACK);
    // Two units to either side of the clip's edge at 110.
    EXPECT_EQ(colorAt(screen, 108, 50), 0xFF0000u);
    EXPECT_EQ(colorAt(screen, 112, 50), BLACK);
    EXPECT_EQ(colorAt(screen, 170, 30), WHITE);
    EXPECT_EQ(colorAt(screen, 160, 30), BLACK);

    factory.parseOptimizedData(asBytes(baked("swf/optimized/b.swf")), "b");
    const auto sheet = game::BatchSheet::loadBatchSheet(*factory.getButch("b"), factory);
    // 0.4 seconds at 10 frames a second. The rig states neither itself, but takes both from
    // a.json, which it extends.
    EXPECT_EQ(sheet->getFrameCount("idle"), 4);
    // The muzzle rests at (40, 20), 20 to the right of the arm's pivot. The quarter turn carries
    // it 20 below the pivot, to y = 40.
    EXPECT_NEAR(sheet->getBone("idle", 0.2, "muzzle")->matrix.ty, 40, 1e-6);
}

}  // namespace
