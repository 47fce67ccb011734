/*
 * Draws small scenes through OpenGL and checks the pixels of the screenshots, and in one case the
 * number of draw calls. The fixture makes the stage as large as the 960 x 600 window, so a stage
 * unit is one pixel unless a test changes the size. Colours that pass through blending or block
 * decoding are compared with a tolerance, plain ones exactly.
 */
#include "engine/display/Dxt.h"
#include "engine/display/GlGraphics.h"
#include "engine/display/GlowTexture.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/TextField.h"
#include "engine/ui/Control.h"
#include "support/EngineScope.h"
#include "support/Pixels.h"

#include <gtest/gtest.h>

using namespace engine;
using test::colorAt;

namespace {

/// One texel for each colour, in a row.
TexturePtr stripe(std::initializer_list<Color> colors, double scale) {
    Bitmap bitmap{static_cast<int>(colors.size()), 1};
    for (const Color color : colors)
        bitmap.pixels.insert(bitmap.pixels.end(), {redOf(color), greenOf(color), blueOf(color), 255});
    return Texture::fromBitmap(bitmap, scale);
}

struct GlTest : testing::Test {
    test::EngineScope engine{test::packageDir(),
                             std::make_unique<GlGraphics>(WindowOptions{"", {960, 600}, true})};
    Stage& stage = engine.stage;

    GlTest() { stage.setStageSize({960, 600}); }
};

TEST_F(GlTest, BlendsAndClipsWithinTheBars) {
    // Scaled by 2, the stage fills 960 x 400 of the window, which leaves bars of 100 pixels above
    // and below.
    stage.setStageSize({480, 200});
    stage.color = 0x808080;
    const auto group = stage.add<Sprite>();
    group->clipRect = Rect{0, 0, 480, 20};
    // Half transparent red over the grey 80. Normal gives red 0.5 * FF + 0.5 * 80 = C0 and green
    // 0.5 * 80 = 40. Add leaves the grey whole and caps red at FF. None ignores the grey and
    // writes red already multiplied by its alpha.
    const std::pair<BlendMode, Color> cases[] = {{BlendMode::Normal, 0xC04040},
                                                 {BlendMode::Add, 0xFF8080},
                                                 {BlendMode::Multiply, 0x804040},
                                                 {BlendMode::Screen, 0xC08080},
                                                 {BlendMode::None, 0x800000}};
    for (int x = 0; const auto& [mode, expected] : cases) {
        const auto quad = group->add<Quad>(10, 100, 0xFF0000);
        quad->setX(x);
        quad->alpha = 0.5;
        quad->blendMode = mode;
        // The clip ends 20 units down, at pixel 100 + 40 = 140, so row 139 is the last one that
        // shows the quad.
        EXPECT_TRUE(test::alike(colorAt(stage.screenshot(), 2 * x + 10, 139), expected)) << x;
        x += 10;
    }
    const Bitmap screen = stage.screenshot();
    EXPECT_EQ(colorAt(screen, 10, 99), BLACK);
    EXPECT_EQ(colorAt(screen, 10, 140), 0x808080U);
}

TEST_F(GlTest, QuadsShareACallOnlyWhereThatKeepsTheirOrder) {
    // A texel at scale 0.1 covers 10 units, so images placed 20 apart never touch. They can then
    // be drawn in any order, and two calls suffice, one for each texture.
    const std::array textures{stripe({0xFF0000}, 0.1), stripe({0x00FF00}, 0.1)};
    for (int index = 0; index < 40; ++index)
        stage.add<Image>(textures[index % 2])->setX(20 * index);
    // Spans -10 to 0, just off the stage, and must cost no call.
    stage.add<Quad>(10, 10)->setX(-10);
    stage.draw();
    EXPECT_EQ(stage.drawCalls(), 2);

    // Covers the green image at x 20. Joining the earlier red ones would put it underneath, so it
    // needs a third call.
    stage.add<Image>(textures[0])->setX(20);
    EXPECT_EQ(colorAt(stage.screenshot(), 25, 5), 0xFF0000U);
    EXPECT_EQ(stage.drawCalls(), 3);
}

TEST_F(GlTest, CompressedBlocksLookTheSameFromTheGpuAndFromTheFallback) {
    stage.color = 0x406080;
    for (const auto format : {CompressedPicture::Format::Dxt1, CompressedPicture::Format::Dxt5}) {
        // The picture has 8 x 8 blocks, at 8 bytes each for DXT1 and 16 for DXT5.
        CompressedPicture picture{32, 32, format,
                                  Bytes(format == CompressedPicture::Format::Dxt1 ? 512 : 1024)};
        // Random blocks reach many combinations of end colours and indices. The stage colour set
        // above shows through wherever a texel is transparent.
        for (std::uint8_t& byte : picture.blocks)
            byte = engine.runtime.random().index(256);
        stage.clear();
        stage.add<Image>(Texture::fromCompressed(picture));
        stage.add<Image>(Texture::fromBitmap(decompress(picture)))->setX(32);
        const Bitmap screen = stage.screenshot();
        for (int at = 0; at < 32 * 32; ++at)
            ASSERT_TRUE(
                test::alike(colorAt(screen, at % 32, at / 32), colorAt(screen, 32 + at % 32, at / 32)))
                << at;
    }
}

TEST_F(GlTest, SlicedSkinsKeepTheirEnds) {
    const TexturePtr texture = stripe({0xFF0000, 0xFF0000, 0x00FF00, 0x00FF00, 0x0000FF, 0x0000FF}, 1);
    const auto control = stage.add<ui::Control>();
    control->setSize({400, 20});
    control->setBackground(ui::Skin::threeSlice(texture, 2, 2));
    const Bitmap screen = stage.screenshot();
    // The three points tell the ways of stretching apart. Ends left 2 pixels wide would show green
    // at 25, and a plain stretch into thirds of 133 would show red at 125.
    EXPECT_EQ(colorAt(screen, 25, 10), 0xFF0000U);
    EXPECT_EQ(colorAt(screen, 125, 10), 0x00FF00U);
    EXPECT_EQ(colorAt(screen, 375, 10), 0x0000FFU);
}

TEST_F(GlTest, TextStaysInItsBoxAndOutlastsAFullGlyphSheet) {
    stage.add<TextField>(200, 60, "Jumping over a rather long sentence", TextFormat{.size = 60})
        ->setPosition({50, 50});
    const Bitmap first = stage.screenshot();
    EXPECT_GT(test::countColor(first, {50, 50, 200, 60}, WHITE), 200);
    // The box begins at row 50; the three rows above it are left unchecked.
    EXPECT_EQ(test::countColor(first, {0, 0, 300, 47}, BLACK), 300 * 47);
    EXPECT_EQ(test::countColor(first, {251, 0, 100, 200}, BLACK), 100 * 200);

    const auto large = stage.add<TextField>(4000, 300, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", TextFormat{.size = 250});
    // Starts just below the 600 high stage, so this text may use up room for glyphs but must not
    // change a visible pixel.
    large->setY(600);
    EXPECT_TRUE(stage.screenshot().pixels == first.pixels);
    // Drawn again because the frame after the large glyphs arrive must also still show the first
    // text intact.
    EXPECT_TRUE(stage.screenshot().pixels == first.pixels);
}

TEST_F(GlTest, AGlowFadesOutBeforeTheEdgeOfItsTexture) {
    const TexturePtr glow = createGlowTexture("jHf", {.size = 45}, {0x00FF00});
    stage.add<Image>(glow)->setPosition({50, 50});
    const Bitmap screen = stage.screenshot();
    // The ink rectangle is relative to the image, so it is moved by the image's position.
    const Rect ink = Matrix::translation({50, 50}).apply(glow->ink);
    EXPECT_GT(test::countColor(screen, ink, WHITE), 100);
    // Counts green of about half strength, which is the fading part of the glow and not its core.
    EXPECT_GT(test::countColor(screen, ink, 0x008000, 0x40), 100);
    // The first and last whole columns of the ink must be nearly black over all 60 rows, or the
    // glow would look cut off at the sides.
    for (const Rect edge : {Rect{ink.x, ink.y, 1, 60}, Rect{std::floor(ink.right()) - 1, ink.y, 1, 60}})
        EXPECT_EQ(test::countColor(screen, edge, BLACK, 12), 60);
}

}  // namespace
