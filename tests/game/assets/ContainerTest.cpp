/*
 * Checks the container format, in which a picture, an atlas and an animation sheet share one file.
 * Containers are put together from hex text, parsed by the factory under a name, and then played
 * or loaded as a sheet through that factory. Damaged variants are derived from one good file or
 * its text and must be refused without leaving anything registered. The last test renders for real
 * and compares baked players with the live armature, pixel by pixel and label by label.
 */
#include "AssetsFixture.h"

#include "engine/codec/ByteWriter.h"
#include "engine/codec/DecodeError.h"
#include "engine/codec/Zlib.h"
#include "engine/display/GlGraphics.h"
#include "game/shared/Assert.h"
#include "game/shared/anim/BatchFactory.h"
#include "game/shared/anim/BatchSheet.h"
#include "game/shared/anim/BatchSheetAnim.h"
#include "support/Hex.h"

using namespace engine;
using namespace game;
using namespace testing;
using test::hex;

namespace {

// Spelled unlike our writer: dynamic objects, integers, references, labels in both parts of the array.
const std::string ATLAS =
    "0A 0B 01  0B'scale' 04 02  15'SubTexture' 09 03 01"
    "  0A 01  09'name' 06 07'red'  03'x' 04 00  03'y' 04 00  0B'width' 04 08  0D'height' 04 08  01"
    "01";
// Kept apart from the animations so that a case can swap the atlas name or the frame rate alone.
const std::string SHEET_HEAD = "06 09'hand'  00000010";
const std::string ANIMATIONS =
    "11 03 00  06 09'idle'  0A 23 11'AnimData' 13'frameData' 13'eventData'"
    "  10 09 00 13'FrameData'"
    "    0A 23 15'QuadVector' 09'data' 0B'bones'"
    "      10 03 00 15'Dictionary'  11 0F 00"
    "        06 0F'texture' 06 07'red'  06 0B'alpha' 04 01  06 0B'color' 05 416FE00000000000"
    "        06 13'blendMode' 06 07'add'  06 13'touchable' 02  06 0F'visible' 03"
    "        06 29'transformationMatrix'  0A 63 0D'Matrix' 03'a' 03'b' 03'c' 03'd' 05'tx' 05'ty'"
    "          04 02  04 00  04 00  04 01  04 0A  05 4034000000000000"
    "      11 03 00  06 0D'bounds'  0A 33 09'Bone' 0D'matrix' 0B'width' 0D'height'  0A 0C  04 06  04 08"
    "    0A 06  0A 06"                  // frames 1 and 2 are frame 0 again
    "    0A 05  10 01 00 01  11 01 00"  // frame 3 is empty
    "  09 05  03'3' 06 09'fire' 01  00 06 09'step'";

// Puts the picture after the mark, then the two blocks, each followed by its length. As the
// lengths come after their blocks, the blocks can only be located from the end of the file
// backwards.
Bytes assemble(ByteView picture, ByteView atlasBlock, ByteView sheetBlock) {
    Bytes file = hex("'WUMX'");
    ByteWriter output(file);
    output.writeBytes(picture);
    for (const ByteView block : {atlasBlock, sheetBlock}) {
        output.writeBytes(block);
        output.writeU32(block.size());
    }
    return file;
}

Bytes assemble(const std::string& atlas, const std::string& sheet) {
    return assemble(test::plainPng(8, 8), zlibDeflate(hex(atlas)), zlibDeflate(hex(sheet)));
}

// Changes the first occurrence only, so a pattern must be chosen with its position in mind. If the
// pattern is absent, find returns npos and replace throws std::out_of_range, so a case cannot
// silently test the unchanged text.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}

class Container : public test::AssetsFixture {
protected:
    BatchFactory factory;
    // The damaged files below are altered copies of this one.
    const Bytes sound = assemble(ATLAS, SHEET_HEAD + ANIMATIONS);
};

TEST_F(Container, OneAssembledByHandPlays) {
    factory.parseOptimizedData(sound, "hand");
    const auto player = AnimLoader::getBatchAnimbyFactory(factory, "swf/optimized/hand.swf");
    std::vector<std::string> labels;
    const auto listening =
        player->frameEvent.connect([&](const BatchFrameEvent& event) { labels.push_back(event.frameLabel); });

    player->play("idle");
    // Four frames at 16 a second.
    EXPECT_EQ(player->getDurationAnim("idle"), 0.25);
    player->advanceTime(2.5 / 16);
    // At 2.5 frames the label of frame 3 has been told already. "fire" stands first in the stream,
    // but the labels come in the order of their frames.
    EXPECT_THAT(labels, ElementsAre("step", "fire"));
    EXPECT_EQ(player->getBounds(nullptr), (Rect{10, 20, 8, 4}));
    EXPECT_EQ(player->getBone("bounds")->rect(), (Rect{10, 20, 6, 8}));
    player->advanceTime(1.0 / 16);
    // Frame 3 is empty, so the marker is gone and not carried over from the frame before.
    EXPECT_EQ(player->getBone("bounds"), nullptr);

    const auto sheet = BatchSheet::loadBatchSheet(*factory.getButch("hand"), factory);
    EXPECT_EQ(sheet->getFrameByIdx("idle", 0)->data[0].color, 0xFF0000u);
    EXPECT_EQ(sheet->getFrameByIdx("idle", 0)->data[0].blendMode, BlendMode::Add);
}

TEST_F(Container, DamagedOnesRegisterNothing) {
    const Bytes picture = test::plainPng(8, 8);
    const Bytes atlas = zlibDeflate(hex(ATLAS));
    const Bytes sheet = zlibDeflate(hex(SHEET_HEAD + ANIMATIONS));
    // Blocks that are empty, a picture that is none, a sheet that inflates to 17 MiB, an atlas
    // that is no object, and a piece 9 wide in a picture of 8.
    std::vector<Bytes> cases{
        assemble(picture, atlas, {}),
        assemble(picture, {}, sheet),
        assemble(asBytes("no picture"), atlas, sheet),
        assemble(picture, atlas, zlibDeflate(Bytes(17 << 20))),
        assemble("12", SHEET_HEAD + ANIMATIONS),
        assemble(replaced(ATLAS, "04 08", "04 09"), SHEET_HEAD + ANIMATIONS),  // a piece outside the picture
    };
    // Cuts the file at every length from the bare four-byte mark to one byte short. Files without
    // the mark are refused with a different error, which is checked further down.
    for (std::size_t size = 4; size < sound.size(); ++size)
        cases.push_back(toBytes(ByteView(sound).first(size)));
    // The places of the two length fields: the sheet's is the last four bytes, the atlas's lies
    // before the sheet block and those four. This needs the sheet deflated here to be as long as
    // the one inside the good file.
    for (const std::size_t lengthAt : {sound.size() - 4, sound.size() - 8 - sheet.size()}) {
        // The first byte of a length is its highest. 0x7F makes it more than two billion, and 0xFF
        // would be negative if read as a signed number.
        for (const std::uint8_t highByte : {0x7F, 0xFF})
            cases.emplace_back(sound)[lengthAt] = highByte;
        // Ten bytes before the length is still inside the block's deflated data, ahead of its
        // four-byte zlib checksum. The xor makes sure that the byte changes.
        cases.emplace_back(sound)[lengthAt - 10] ^= 0x55;
    }
    for (const Bytes& file : cases) {
        EXPECT_THAT([&] { factory.parseOptimizedData(file, "hand"); },
                    ThrowsMessage<DecodeError>(StrEq("Data error!")));
        // The atlas must not stay behind when only the sheet is bad. This stops the test at the
        // first leak, since "hand" would then be found in the later cases too; the number printed
        // is the index of the case.
        ASSERT_FALSE(factory.getButch("hand") || factory.getAtlas("hand")) << &file - cases.data();
    }

    // A bare picture lacks the mark, which is an assertion and an error line, unlike damage behind
    // the mark.
    EXPECT_THAT([&] { factory.parseOptimizedData(picture, "hand"); },
                ThrowsMessage<AssertionError>(StrEq("Assertion failed! unsupported file format")));
    EXPECT_THAT(takeErrors(), ElementsAre("decompressSwfData : unsupported file format"));
    EXPECT_THROW(factory.parseOptimizedData(sound, ""), std::invalid_argument);
}

TEST_F(Container, ABadSheetStreamNamesItsFault) {
    // 3000 references to a frame of 3000 references to one quad: 12 KB that stand for nine million quads.
    std::string quads;
    std::string frames;
    // Runs 2999 times, which makes 3000 with the one quad and the one frame that are already
    // spelled out.
    for (int count = 1; count < 3000; ++count) {
        quads += "11 0A";
        frames += "0A 06";
    }
    // The counts of the frames and of the quads in the first frame are both raised to match the
    // references added below.
    std::string bomb = replaced(replaced(ANIMATIONS, "10 09", "10 AE71"), "10 03", "10 AE71");
    bomb = replaced(replaced(bomb, "4034000000000000", "4034000000000000" + quads), "0A 06  0A 06", frames);
    // Drops the empty frame, as it would be one more than the count says.
    bomb = replaced(bomb, "0A 05  10 01 00 01  11 01 00", "");

    const std::pair<std::string, const char*> cases[] = {
        {"06 09'foot' 00000010" + ANIMATIONS, "no atlas \"foot\""},
        {"06 09'hand' 00000000" + ANIMATIONS, "frame rate"},
        {SHEET_HEAD + replaced(ANIMATIONS, "'red'", "'rod'"), "no texture \"rod\""},
        {SHEET_HEAD + replaced(ANIMATIONS, "'add'", "'odd'"), "blend mode \"odd\""},
        {SHEET_HEAD + replaced(ANIMATIONS, "4034", "7FF8"), "\"ty\" must be a finite number"},
        {SHEET_HEAD + bomb, "too much data"},
    };
    // Registers the atlas "hand" first. Without it every case would stop at the missing atlas and
    // not reach its own fault.
    factory.parseOptimizedData(sound, "hand");
    for (const auto& entry : cases) {
        // The streams are passed on without compression and without a container, so the precise
        // message arrives here and not the general "Data error!".
        EXPECT_THAT([&] { BatchSheet::loadBatchSheet(hex(entry.first), factory); },
                    ThrowsMessage<DecodeError>(HasSubstr(entry.second)));
    }
}

// Uses real offscreen graphics, because the test compares rendered pixels.
class BakedRig : public test::AssetsFixture {
protected:
    BakedRig()
        : AssetsFixture(std::make_unique<GlGraphics>(WindowOptions{"", {240, 135}, /*offscreen=*/true})) {
        scope.stage.setStageSize({240, 135});
    }

    // Gives each object the same position and alpha and shows it alone on the stage, so two
    // pictures can differ only in how the objects draw themselves. The object stays on the stage
    // until the next call.
    Bytes pictureOf(const DisplayObjectPtr& object) {
        object->setPosition({150, 70});
        object->alpha = 0.8;
        scope.stage.removeChildren();
        scope.stage.addChild(object);
        return scope.stage.screenshot().pixels;
    }
};

TEST_F(BakedRig, PlaysAsItsArmatureDoes) {
    CachedAnimLoader& loader = startRun().animLoader();
    const ArmaturePtr armature = loader.getAsset("gun");
    // The same comparison is made for a sheet read from a container and for one baked here from
    // the armature itself.
    const std::shared_ptr<BatchSheetAnim> players[] = {
        loader.getBatchAnim("nut"),
        std::make_shared<BatchSheetAnim>(BatchSheet::initBatchSheet(*armature, 16))};
    const Bytes blank = pictureOf(std::make_shared<Sprite>());

    for (const auto& player : players) {
        using Labels = std::vector<std::pair<int, std::string>>;
        Labels live;
        Labels baked;
        // Both listeners read this counter by reference, so it has to hold the current step
        // whenever the two are advanced.
        int frame = 0;
        Subscriptions listening;
        listening +=
            armature->frameLabel.connect([&](const std::string& label) { live.emplace_back(frame, label); });
        // A sheet tells of a label one step before its frame shows.
        listening += player->frameEvent.connect(
            [&](const BatchFrameEvent& event) { baked.emplace_back(frame + 1, event.frameLabel); });

        for (const char* animation : {"idle", "shoot"}) {
            armature->play(animation);
            player->play(animation);
            // The loop below takes its length from the sheet, so a difference here must stop the
            // test.
            ASSERT_EQ(player->getDurationAnim(animation), armature->durationOf(animation));
            for (frame = 0; frame < player->getDurationAnim(animation) * 16; ++frame) {
                SCOPED_TRACE(std::string(animation) + " " + std::to_string(frame));
                const Bytes expected = pictureOf(armature->display());
                // Two objects that both draw nothing would also be equal, so the picture has to
                // differ from the empty stage.
                ASSERT_TRUE(expected != blank);
                ASSERT_TRUE(pictureOf(player) == expected);
                for (const char* marker : {"bounds", "smoke"}) {
                    const DisplayObject& display = *armature->getBone(marker)->display();
                    EXPECT_EQ(player->getBone(marker)->matrix, display.matrix());
                    EXPECT_EQ(player->getBone(marker)->rect().size(),
                              (Size{display.width(), display.height()}));
                }
                // Both move by one frame only after they have been compared. A sixteenth of a
                // second is exact in binary, so no rounding builds up over the loop.
                armature->advanceTime(1.0 / 16);
                player->advanceTime(1.0 / 16);
            }
        }
        // "fire" belongs to frame 2: the armature tells it in step 2, the sheet in step 1, noted
        // as 1 + 1. "idle" adds no labels to either list.
        EXPECT_EQ(live, (Labels{{2, "fire"}, {6, "done"}}));
        EXPECT_EQ(baked, live);
    }
}

}  // namespace
