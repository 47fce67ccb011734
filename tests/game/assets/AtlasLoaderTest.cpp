/*
 * Runs the atlas loader over real files in a temporary application folder and checks its log, its
 * error lines and the pieces it hands out. Loading is asynchronous: a request only moves on when
 * the test delivers the loader's queue, so each check on a result comes after a delivery or a
 * dispose. The last test does the same for bitmap fonts, which are a picture and a description
 * that must both arrive.
 */
#include "AssetsFixture.h"

#include "engine/display/BitmapFont.h"
#include "game/core/InitBitmapFont.h"
#include "game/shared/Assert.h"
#include "support/Hex.h"

using namespace engine;
using namespace game;
using namespace testing;

namespace {

class Atlas : public test::AssetsFixture {
protected:
    // Expects the callback once whether the load succeeds or fails, so the failure cases below
    // check that too. The counter is captured by reference and the delivery happens before it goes
    // out of scope.
    void load(const std::string& picture, const std::string& xml) {
        int calls = 0;
        loader.load(picture, xml, [&] { ++calls; });
        deliver();
        EXPECT_EQ(calls, 1);
    }

    AtlasLoader loader;
};

TEST_F(Atlas, HandsOutPiecesByKeyOrPath) {
    load("assets/run.png", "assets/run.xml");
    EXPECT_THAT(log, ElementsAre("Start loading atlas assets/run.png assets/run.xml",
                                 "png assets/run.png is loaded. Start loading assets/run.xml",
                                 "atlas assets/run.png assets/run.xml is loaded"));
    EXPECT_EQ(loader.getAsset("tile")->width(), 100);
    // A path is cut down to its key by dropping the folder and the last extension only, so the
    // inner dot of "puff.small" stays.
    EXPECT_EQ(loader.getAsset("assets/puff.small.png")->texture(), loader.getTexture("puff.small"));
    EXPECT_EQ(loader.getAsset("a.png"), nullptr);
    loader.dispose();
    EXPECT_FALSE(loader.isLoader() || loader.getTexture("tile"));
}

TEST_F(Atlas, PrefersTheCompressedFile) {
    Bytes atf = test::hex("'ATF' 001007 05 07 05 01 001000");
    atf.resize(atf.size() + 0x1000);
    write("assets/run.atf", atf);
    // This content is no picture, so the load could not succeed if it fell back to the PNG.
    app.write("assets/run.png", "never read");
    load("assets/run.png", "assets/run.xml");
    EXPECT_NE(loader.getTexture("tile"), nullptr);
    EXPECT_THAT(log, Contains("atlas assets/run.atf assets/run.xml is loaded"));
}

TEST_F(Atlas, AFailureNamesItsFileAndLeavesTheLoaderUsable) {
    app.write("junk.png", "junk");
    app.write("open.xml", "<TextureAtlas><SubTexture");
    write("small.png", test::plainPng(4, 4));
    // In the last case the picture itself decodes, but it is 4 pixels wide and "tile" alone needs
    // 100, so the error names the XML.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"absent.png", "assets/run.xml", "Failed to load file absent.png: "},
        {"assets/run.png", "absent.xml", "Failed to load file absent.xml: "},
        {"assets/run.png", "open.xml", "Failed to load file open.xml: "},
        {"junk.png", "assets/run.xml", "Failed to unpack image junk.png"},
        {"small.png", "assets/run.xml", "Failed to load file assets/run.xml: "},
    };
    for (const auto& [picture, xml, error] : cases) {
        load(picture, xml);
        EXPECT_THAT(takeErrors(), Contains(StartsWith(error)));
        // Nothing of a failed load may remain, and the next round loads into the same loader
        // without a dispose in between.
        EXPECT_FALSE(loader.isLoader() || loader.getAsset("tile"));
    }
    load("assets/run.png", "assets/run.xml");
    EXPECT_TRUE(loader.isLoader());
}

TEST_F(Atlas, DisposingEndsAPendingLoad) {
    int calls = 0;
    loader.load("assets/run.png", "assets/run.xml", [&] { ++calls; });
    // A second load while one is pending is a caller's error and asserts.
    EXPECT_THROW(loader.load("assets/run.png", "assets/run.xml"), AssertionError);
    loader.dispose();
    // Dispose runs the waiting callback itself, before any delivery, and the later delivery must
    // not run it again.
    EXPECT_EQ(calls, 1);
    deliver();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(loader.isLoader());
}

TEST_F(Atlas, OnlyAWholeFontIsRegistered) {
    for (const char* name : {"whole", "half", "bad"})
        write(std::string("font/") + name + ".png", test::plainPng(8, 8));
    app.write("font/whole.fnt", R"(<font><info size="8"/><common lineHeight="8" base="7"/><chars>
        <char id="48" x="0" y="0" width="8" height="8" xoffset="0" yoffset="0" xadvance="8"/></chars></font>)");
    app.write("font/bad.fnt", "<font");
    const InitBitmapFont whole("whole"), half("half"), bad("bad");
    deliver();
    EXPECT_NE(BitmapFont::find("whole"), nullptr);
    EXPECT_FALSE(BitmapFont::find("half") || BitmapFont::find("bad"));
    // Exactly two lines are expected, so the whole font logs nothing. "half" has no description at
    // all, and that of "bad" breaks off.
    EXPECT_THAT(log, ElementsAre(HasSubstr("font/half.fnt"), HasSubstr("font/bad.fnt")));
}

}  // namespace
