/*
 * Draws one of each kind of display object through GlGraphics and checks pixels of the
 * screenshots. The objects are placed apart and have known colours, so a wrong pixel points to one
 * of them. Armature and particles are moved by hand before the first screenshot; the movie
 * advances with the scope's steps.
 */
#include "Packages.h"
#include "engine/display/GlGraphics.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "engine/movie/MovieLoader.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/ArmatureFactory.h"
#include "engine/ui/Button.h"
#include "support/EngineScope.h"
#include "support/Pixels.h"

#include <gtest/gtest.h>

using namespace engine;
using test::colorAt;
using test::countColor;

namespace {

TEST(Scene, EveryKindOfObjectReachesTheScreenThroughGl) {
    test::EngineScope scope(test::packageDir(),
                            std::make_unique<GlGraphics>(WindowOptions{"", {960, 540}, true}));
    Stage& stage = scope.stage;
    const RigPackage package = RigPackage::unpack(test::packageOf(R"("bones": [{"name": "a", "part": "a"}],
        "animations": {"slide": {"duration": 1, "tracks": {"a": {"x": "0:0 1:100:linear"}}}})"));
    ArmatureFactory factory;
    factory.addRig("toy", package.rig);
    factory.addAtlas("toy", package.atlas, decodePicture(package.picture));
    const TexturePtr square = factory.getAtlas("toy")->getTexture("a");

    const auto sprite = stage.add<Image>(square);
    sprite->color = 0xFF8A1F;
    // The 10 x 10 part becomes 40 x 40, so the pixel at (20, 20) lies well inside. The picture is
    // white, and tinting it gives the colour itself.
    sprite->setScale(4);

    const ArmaturePtr armature = factory.buildArmature("toy");
    armature->display()->setY(100);
    stage.addChild(armature->display());
    armature->play("slide");
    armature->advanceTime(0.5);

    const MovieClipPtr movie = MovieLoader::fromBytes(
        test::packageOf(R"("root": {"frames": 6, "children": [{"part": "b", "from": 3}]})"));
    stage.movieLayer().addChild(movie);

    const auto particles =
        stage.add<ParticleSystem>(ParticleConfig::parseXml(R"(<emitter texture="a" max="9" rate="9">
        <life value="2"/><speed value="100"/><size start="8" end="8"/><color start="#00C6FF" end="#00C6FF"/></emitter>)"),
                                  square);
    particles->setPosition({20, 200});
    particles->start();
    particles->advanceTime(0.5);

    stage.add<TextField>(200, 60, "Brakko", TextFormat{"Title", 48, 0xFFD23F})->setY(300);
    const auto button = stage.add<ui::Button>("START");
    button->setSkins({ui::Skin::fill(0x3B4F73), ui::Skin::fill(0x52E07A)});
    button->setPosition({20, 400});

    EXPECT_EQ(colorAt(stage.screenshot(), 110, 5), BLACK) << "the movie's part comes with its third frame";
    scope.step(3);
    const Bitmap screen = stage.screenshot();
    EXPECT_EQ(colorAt(screen, 20, 20), 0xFF8A1FU);
    // Halfway through "slide" the armature's part is at x 50, and y 100 comes from its display:
    // all 10 x 10 pixels must be white.
    EXPECT_EQ(countColor(screen, {50, 100, 10, 10}, WHITE), 100);
    // Part "b" covers x 100 to 120; three steps take the movie from frame 1 to 4, past its entry
    // at 3.
    EXPECT_EQ(colorAt(screen, 110, 5), WHITE);
    // In half a second five particles are born, at 0, 1/9 and so on to 4/9 s. They lie about 11
    // pixels apart and cover some 5 * 64 = 320 pixels.
    EXPECT_GT(countColor(screen, {15, 195, 60, 10}, 0x00C6FF), 200);
    EXPECT_GT(countColor(screen, {0, 300, 200, 60}, 0xFFD23F), 1000);
    EXPECT_GT(countColor(screen, button->getBounds(nullptr), WHITE), 100);
    // Close to the button's corner at (20, 400), where the label does not cover the skin.
    EXPECT_EQ(colorAt(screen, 22, 402), 0x3B4F73U);

    scope.touch(TouchPhase::Began, {30, 410});
    EXPECT_EQ(colorAt(stage.screenshot(), 22, 402), 0x52E07AU);
}

}  // namespace
