/*
 * Checks zlib and ZIP data in both directions, and that damaged or oversized input ends in a
 * DecodeError. The output limit passed to the readers is what stops a small input from growing
 * without bound.
 */
#include "engine/codec/DecodeError.h"
#include "engine/codec/Zip.h"
#include "engine/codec/Zlib.h"
#include "support/Hex.h"

#include <gtest/gtest.h>

using namespace engine;
using test::hex;

namespace {

// A single stored block: length 3, its complement FCFF, the text, then the Adler-32 checksum
// 024D0127 of "abc".
const Bytes STORED_ABC = hex("7801 01 0300 FCFF 'abc' 024D0127");

TEST(Zlib, InflatesAForeignStreamAndItsOwn) {
    EXPECT_EQ(asText(zlibInflate(STORED_ABC, 3)), "abc");
    for (const Bytes& data : {Bytes(), Bytes(100'000, 7)})
        EXPECT_EQ(zlibInflate(zlibDeflate(data), data.size()), data);
}

TEST(Zlib, RejectsBombsAndDamage) {
    // The content is one byte larger than the limit allows.
    EXPECT_THROW(zlibInflate(zlibDeflate(Bytes(100'000)), 99'999), DecodeError);
    EXPECT_THROW(zlibInflate(hex("7801 01 0300 FCFF 'abd' 024D0127"), 9), DecodeError);
    // A single byte after the checksum is refused as well.
    EXPECT_THROW(zlibInflate(hex("7801 01 0300 FCFF 'abc' 024D0127 00"), 9), DecodeError);
    for (std::size_t size = 0; size < STORED_ABC.size(); ++size)
        EXPECT_THROW(zlibInflate(ByteView(STORED_ABC).first(size), 9), DecodeError) << size;
}

const std::vector<ZipEntry> ENTRIES{
    {"z.json", Bytes(5000, 'x')}, {"folder/", {}}, {"a.mp3", toBytes("stored as it is")}, {"empty", {}}};

TEST(Zip, KeepsFilesInArchiveOrderAndWritesNoTime) {
    const Bytes archive = writeZip(ENTRIES);
    // Bytes 10 to 13 of a local header hold time and date. They are fixed here, so archives do not
    // vary with the clock.
    EXPECT_EQ(toBytes(ByteView(archive).subspan(10, 4)), hex("0000 2100"));

    const auto entries = readZip(archive);
    // Four entries went in; "folder/" is not returned, while the empty file is.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].data, ENTRIES[0].data);
    EXPECT_EQ(findEntry(entries, "a.mp3"), &entries[1]);
    EXPECT_EQ(entries[1].data, ENTRIES[2].data);
    EXPECT_EQ(entries[2].name, "empty");
    EXPECT_TRUE(readZip(writeZip({})).empty());
}

TEST(Zip, RejectsBombsAndDamage) {
    Bytes archive = writeZip(ENTRIES);
    // The limit covers the sum: 5000 + 15 bytes exceed 5010, though each file alone would fit.
    EXPECT_THROW(readZip(archive, 5010), DecodeError);
    EXPECT_THROW(readZip(ByteView(archive).first(archive.size() - 9)), DecodeError);
    EXPECT_THROW(readZip({}), DecodeError);
    // The text can be found because this entry is stored uncompressed. The flipped bit leaves all
    // lengths intact, so only the checksum can show it.
    archive[asText(archive).find("stored")] ^= 1;
    EXPECT_THROW(readZip(archive), DecodeError);
}

}  // namespace
