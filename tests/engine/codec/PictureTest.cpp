/*
 * Checks the picture codecs: PNG through a round trip of raw pixels, ATF through hand-written
 * headers and through its own writer. The ATF tests compare only the stored blocks, never decoded
 * colours, which is why readable text can serve as block data. Files that cannot be read must fail
 * with a DecodeError, and pictures that cannot be written with std::invalid_argument.
 */
#include "engine/codec/Bitmap.h"
#include "engine/codec/CompressedPicture.h"
#include "engine/codec/DecodeError.h"
#include "support/Hex.h"

#include <gmock/gmock.h>

using namespace engine;
using test::hex;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

TEST(Png, KeepsEveryChannelAsItIs) {
    // The third pixel has alpha 0 but a colour, which would be lost if colours were multiplied by
    // alpha on the way.
    const Bitmap bitmap{2, 2, hex("FF0000FF 40200080 10203000 01010101")};
    const Bitmap decoded = decodePicture(encodePng(bitmap));
    EXPECT_EQ(decoded.width, 2);
    EXPECT_EQ(decoded.height, 2);
    EXPECT_EQ(decoded.pixels, bitmap.pixels);
}

TEST(Png, RejectsOversizedAndDamagedFiles) {
    // One pixel wider than allowed, with the 4 bytes per pixel that the width calls for.
    const Bytes wide = encodePng({MAX_PICTURE_SIDE + 1, 1, Bytes((MAX_PICTURE_SIDE + 1) * 4UL)});
    EXPECT_THAT([&] { decodePicture(wide); }, ThrowsMessage<DecodeError>(HasSubstr("too large")));

    const Bytes file = encodePng({1024, 1024, Bytes(4 << 20)});
    // The cut keeps the whole PNG header, which ends at byte 33, so the file still announces 1024
    // x 1024 pixels with almost no data behind it.
    EXPECT_THAT([&] { decodePicture(ByteView(file).first(80)); },
                ThrowsMessage<DecodeError>(HasSubstr("too short")));
    EXPECT_THROW(decodePicture(ByteView(file).first(file.size() / 2)), DecodeError);
    EXPECT_THROW(decodePicture(asBytes("no picture at all")), DecodeError);
    EXPECT_THROW(decodePicture({}), DecodeError);
}

TEST(Atf, ReadsRawBlocksBehindBothHeaders) {
    // Sides are stored as powers of two: 03 and 02 give 8 x 4, which is two DXT1 blocks of 8
    // bytes, the 16 announced by 000010. The length 1D is 29: 4 + 3 + 16 + 6.
    const auto opaque = decodeAtf(hex("'ATF' 00001D 03 03 02 01 000010 'first...second..' 000000 000000"));
    EXPECT_EQ(opaque.format, CompressedPicture::Format::Dxt1);
    EXPECT_EQ(opaque.width, 8);
    EXPECT_EQ(opaque.height, 4);
    EXPECT_EQ(asText(opaque.blocks), "first...second..");

    // The longer header is marked by FF and has lengths of four bytes. A 2 x 2 picture still fills
    // one whole DXT5 block of 16 bytes.
    const auto clear = decodeAtf(hex("'ATF' 000000FF 02 00000018 05 01 01 01 00000010 'alpha...colour..'"));
    EXPECT_EQ(clear.format, CompressedPicture::Format::Dxt5);
    EXPECT_EQ(clear.width, 2);
    EXPECT_EQ(asText(clear.blocks), "alpha...colour..");
}

TEST(Atf, WritesWhatItReads) {
    const CompressedPicture picture{8, 4, CompressedPicture::Format::Dxt5,
                                    toBytes(asBytes("first.....blocks"
                                                    "second....blocks"))};
    const CompressedPicture back = decodeAtf(encodeAtf(picture));
    EXPECT_EQ(back.width, 8);
    EXPECT_EQ(back.height, 4);
    EXPECT_EQ(back.format, picture.format);
    EXPECT_EQ(back.blocks, picture.blocks);

    // The 16 bytes would suit two blocks, so it is the width of 6, no power of two, that is
    // refused. In the next line the sides are fine and one byte is lacking.
    EXPECT_THROW(encodeAtf({6, 4, CompressedPicture::Format::Dxt1, Bytes(16)}), std::invalid_argument);
    EXPECT_THROW(encodeAtf({8, 4, CompressedPicture::Format::Dxt1, Bytes(15)}), std::invalid_argument);
}

TEST(Atf, NamesWhatItCannotRead) {
    // A 4 x 4 DXT1 picture needs 8 bytes. "do not match" announces only 4, while "ends too early"
    // announces 8 and delivers 4. The side 40 stands for 2 to the power of 64.
    const std::pair<const char*, const char*> cases[] = {
        {"'PNG' 000004 03 02 02 01", "not an ATF"},
        {"'ATF' 000004 01 02 02 01", "kind 1"},
        {"'ATF' 000004 83 02 02 01", "cube map"},
        {"'ATF' 000004 03 40 02 01", "too large"},
        {"'ATF' 000007 03 02 02 01 000000", "no DXT blocks"},
        {"'ATF' 00000B 03 02 02 01 000004 'half'", "do not match"},
        {"'ATF' 00000F 03 02 02 01 000008 'half'", "ends too early"},
    };
    for (const auto& entry : cases)
        EXPECT_THAT([&] { decodeAtf(hex(entry.first)); },
                    ThrowsMessage<DecodeError>(HasSubstr(entry.second)));
}

}  // namespace
