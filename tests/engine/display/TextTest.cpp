/*
 * Checks line breaking, alignment and shrinking of text, and the refusal of broken atlas and font
 * descriptions. The layout tests share a made-up font whose characters, the blank included, are
 * all equally wide, so an expected extent is simply characters times 10 by lines times 10. One
 * layout object is reused for case after case, so each run must also replace what the last one
 * left.
 */
#include "engine/codec/Bitmap.h"
#include "engine/display/BitmapFont.h"
#include "engine/display/TextField.h"
#include "engine/display/TextureAtlas.h"
#include "engine/runtime/Json.h"
#include "support/EngineScope.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct TextTest : testing::Test {
    test::EngineScope engine;
    TexturePtr picture = Texture::fromBitmap({16, 16, Bytes(1024)});
    /// At size 10 every character is 10 x 10.
    BitmapFont font{picture, R"(<font><info size="20"/><common lineHeight="20"/><chars>
        <char id="32" x="0" y="0" width="0" height="0" xadvance="20"/>
        <char id="63" x="0" y="0" width="8" height="8" xadvance="20"/>
        <char id="97" x="0" y="0" width="8" height="8" xadvance="20"/>
        <char id="228" x="0" y="0" width="8" height="8" xadvance="20"/></chars></font>)"};
    TextLayout layout;
};

TEST_F(TextTest, WrapsAtBlanksAndLineBreaks) {
    // At most five characters fit into 50. "aa aaa a" breaks after "aa", because "aa aaa" would
    // need 60. A word of seven is not split and sticks out at 70. An empty text is still one line
    // high, "\r\n" is one break, and a cut UTF-8 sequence takes the place of one character.
    const std::pair<const char*, Size> cases[] = {
        {"", {0, 10}},          {"aa aa", {50, 10}}, {"aa aaa a", {50, 20}},  {"aaaaaaa a", {70, 20}},
        {"a\r\n\na", {10, 30}}, {"ää", {20, 10}},    {"a\xE2\x82", {20, 10}},
    };
    for (const auto& [text, extent] : cases) {
        layout.flow(text, font, {.size = 10}, 50);
        EXPECT_EQ(layout.extent, extent) << text;
    }
}

TEST_F(TextTest, WrapsEvenlyIntoNoMoreLinesThanItMust) {
    struct Case {
        const char* text;
        double maxWidth;
        int maxLines;
        Size extent;
    };
    // Filling each line to 80 would give "aa aa aa" and "aa". The even flow needs two lines as
    // well but picks the smallest width that allows them, 50. The limit on lines outranks the
    // width: three words of four in two lines need 90, although only 40 was asked for.
    const Case cases[] = {
        {"aa aa", 80, 2, {50, 10}},
        {"aa aa aa aa", 80, 2, {50, 20}},         // not 80 and 20
        {"aa aa aa aa", 80, 1, {110, 10}},        // wider, to keep to one line
        {"aaaa aaaa aaaa", 40, 2, {90, 20}},      // as narrow as two lines allow
        {"aaa aa aa aaa aa", 200, 3, {160, 10}},  // room for all on one
        {"a\na\na", 50, 2, {10, 30}},             // line breaks stay
        {"aaaaaaa", 50, 2, {70, 10}},
        {"", 50, 2, {0, 10}},
    };
    for (const auto& [text, maxWidth, maxLines, extent] : cases) {
        layout.flowEvenly(text, font, {.size = 10}, maxWidth, maxLines);
        EXPECT_EQ(layout.extent, extent) << text << " in " << maxLines;
    }
}

TEST_F(TextTest, AlignsEachLineAndShrinksOnlyWhatDoesNotFit) {
    layout.fit("aaaa a", font, {.size = 10, .hAlign = HAlign::Right, .vAlign = VAlign::Bottom}, {50, 100});
    // The lines are "aaaa" and "a", 40 and 10 wide. Aligned right in 50 they start at 10 and 40,
    // and two lines of 10 at the bottom of 100 start at 80 and 90. The full steps of 10 show that
    // nothing was shrunk.
    EXPECT_EQ(layout.letters.front().position, (Point{10, 80}));
    EXPECT_EQ(layout.letters.back().position, (Point{40, 90}));

    layout.fit("aaaaaaaaaa", font, {.size = 10}, {50, 100});
    EXPECT_LE(layout.extent.width, 50);
    // Ten letters without a blank need 100, so the size must drop to about half. The lower bound
    // catches text that shrinks more than it has to.
    EXPECT_GT(layout.extent.width, 47);
}

TEST_F(TextTest, BadAtlasesAndFontsAreRefused) {
    // Each text goes to both readers, so a valid root for one is a wrong root for the other. The
    // last atlas asks for columns 10 to 17 of a picture 16 wide.
    for (const char* text : {
             "<TextureAtlas",
             "<font/>",
             R"(<TextureAtlas scale="0"/>)",
             R"(<TextureAtlas><SubTexture name="a" x="nan" y="0" width="1" height="1"/></TextureAtlas>)",
             R"(<TextureAtlas><SubTexture name="a" x="10" y="0" width="7" height="1"/></TextureAtlas>)",
         }) {
        EXPECT_THROW(TextureAtlas(picture, AtlasDescription::parseXml(text)), DataError) << text;
        EXPECT_THROW(BitmapFont(picture, text), DataError) << text;
    }
}

}  // namespace
