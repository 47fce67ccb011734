/*
 * Checks the AMF3 reader and writer against byte sequences written out as hex text with quoted
 * characters. Most samples go through the fixture's round trip, which decodes them, encodes the
 * result again and tries every shortened form. The decoded nodes belong to the fixture's heap, so
 * values and the pointers taken from them stay usable until the test ends. The last test feeds in
 * broken input and compares the error messages.
 */
#include "engine/codec/DecodeError.h"
#include "engine/codec/amf3/Field.h"
#include "engine/codec/amf3/Reader.h"
#include "engine/codec/amf3/Writer.h"
#include "support/Hex.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace engine::amf3;
using test::hex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

Bytes encode(const Value& value) {
    Bytes bytes;
    ByteWriter output(bytes);
    write(output, value);
    return bytes;
}

class Amf3 : public testing::Test {
protected:
    Value decode(ByteView bytes) {
        ByteReader input(bytes);
        const Value value = read(input, _heap);
        // Bytes left over would mean that a length was misread, even if the value itself looks
        // right.
        EXPECT_EQ(input.remaining(), 0u);
        return value;
    }

    /// Also checks that the writer arrives at the same bytes, and that no shortened form of them reads.
    Value both(std::string_view text) {
        const Bytes bytes = hex(text);
        const Value value = decode(bytes);
        EXPECT_EQ(encode(value), bytes) << text;
        // Cuts the sample to each length from 0 to one byte short of the whole; every cut must end
        // in a DecodeError.
        for (std::size_t size = 0; size < bytes.size(); ++size)
            EXPECT_THROW(decode(ByteView(bytes).first(size)), DecodeError) << text << " cut to " << size;
        return value;
    }

private:
    Heap _heap;
};

// Integers take 7 bits from each of the first three bytes and 8 from a fourth, 29 bits in all with
// a sign. So 81 00 is 1 * 128 + 0 = 128, and the range runs from -268435456 to 268435455.
TEST_F(Amf3, NumbersAtTheEdgesOfEveryLength) {
    const std::pair<const char*, double> cases[] = {
        {"04 00", 0},
        {"04 7F", 127},
        {"04 8100", 128},
        {"04 FF7F", 16383},
        {"04 818000", 16384},
        {"04 FFFF7F", 2097151},
        {"04 80C08000", 2097152},
        {"04 BFFFFFFF", 268435455},
        {"04 C0808000", -268435456},
        {"04 FFFFFFFF", -1},
        {"05 BFF8000000000000", -1.5},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(both(text).number(), number) << text;
    // One above the largest integer, so the writer has to fall back to the double form, marked 05.
    EXPECT_EQ(encode(268435456), hex("05 41B0000000000000"));
}

TEST_F(Amf3, SimpleValuesAndStringReferences) {
    // The empty string is never numbered, so reference 1 is "b".
    const auto items = Field("", both("09 13 01  00 01 02 03  06 03'a' 06 01 06 03'b' 06 02 06 00")).items();
    // Undefined (00) and null (01) are told apart in the bytes, but both count as nothing here.
    EXPECT_TRUE(items[0].isNothing() && items[1].isNothing());
    EXPECT_EQ(items[2].boolean(), false);
    EXPECT_EQ(items[3].boolean(), true);
    EXPECT_EQ(items[5].text(), "");
    EXPECT_EQ(items[7].text(), "b");
    EXPECT_EQ(items[8].text(), "a");
}

// The marker 2B is binary 101011: object inline, traits inline, dynamic, and 2 sealed names.
// Objects, strings and traits are numbered separately, in order of appearance. The outer array is
// object 0, so 0A 02 means object 1, the first "Pt", while 0A 01 reuses traits 0 with new values.
TEST_F(Amf3, ObjectsShareTraitsAndNodes) {
    const auto items =
        Field("", both("09 09 01"
                       "0A 2B 05'Pt' 03'x' 03'y'  04 01 04 02  03'z' 04 03 01"  // dynamic, 2 sealed
                       "0A 01  04 04 04 05  01"                                 // the same traits
                       "0A 02"                                                  // the first again
                       "0A 0B 01  02 09 00  01"))  // anonymous; its x is the array around it
            .items();
    EXPECT_EQ(items[0].node<Object>()->traits->className, "Pt");
    EXPECT_EQ(Field("", items[0])["z"].number(), 3);
    EXPECT_EQ(Field("", items[1])["y"].number(), 5);
    EXPECT_TRUE(Field("", items[1])["z"].isNothing());
    EXPECT_EQ(items[2].node<Object>(), items[0].node<Object>());
    // The same storage, not an equal copy: the array contains an object that points back to the
    // array.
    EXPECT_EQ(Field("", items[3])["x"].items().data(), items.data());
}

// The keyed part comes first in the bytes, yet the items are returned by index. Dense item 0 is
// undefined and the key "1x" is no number, so both are left out, and 1 and 12 remain.
TEST_F(Amf3, SparseArraysJoinTheirTwoParts) {
    const auto items = Field("", both("09 05  05'12' 06 03'b' 05'1x' 03 01  00 06 03'a'")).sparseItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].first, 1u);
    EXPECT_EQ(items[0].second.text(), "a");
    EXPECT_EQ(items[1].first, 12u);
    EXPECT_EQ(items[1].second.text(), "b");
}

TEST_F(Amf3, VectorsAndDictionaries) {
    EXPECT_THAT(both("0D 05 00 FFFFFFFE 00000007").node<IntVector>()->items, ElementsAre(-2, 7));
    EXPECT_THAT(both("0E 03 01 FFFFFFFE").node<UintVector>()->items, ElementsAre(0xFFFFFFFE));
    EXPECT_THAT(both("0F 03 00 3FE0000000000000").node<DoubleVector>()->items, ElementsAre(0.5));

    // The type name takes a string number too: the first item, 06 00, refers back to it and reads
    // "T".
    const auto* vector = both("10 05 01 03'T'  06 00 01").node<ObjectVector>();
    EXPECT_TRUE(vector->isFixed);
    EXPECT_EQ(vector->items[0].text(), "T");

    const Value dictionary = both("11 05 01  04 09 03  06 03'k' 04 2A");
    EXPECT_EQ(dictionary.node<Dictionary>()->entries[0].first.number(), 9);
    EXPECT_EQ(Field("", dictionary)["k"].number(), 42);
    EXPECT_THAT([&] { Field("", dictionary)["k"].text(); },
                ThrowsMessage<DecodeError>("\"k\" must be a text"));
}

// The array is object 0, the date 1, the two XML nodes 2 and 3 and the bytes 4. So 0C 08 (8 / 2 =
// 4) repeats the bytes and 08 02 repeats the date.
TEST_F(Amf3, DatesXmlAndBytesAreNumberedLikeObjects) {
    const auto items =
        Field("",
              both("09 0D 01  08 01 408F400000000000  0B 09'<a/>'  07 09'<b/>'  0C 05 00FF  0C 08  08 02"))
            .items();
    EXPECT_EQ(items[1].node<Xml>()->text, "<a/>");
    EXPECT_TRUE(items[2].node<Xml>()->isDocument);
    EXPECT_THAT(*items[4].node<Bytes>(), ElementsAre(0, 255));
    EXPECT_EQ(items[5].node<Date>()->milliseconds, 1000);
}

TEST_F(Amf3, BadInputIsNamed) {
    // Builds 10,000 arrays, each holding the next as its one item. The reader must stop with an
    // error of its own before the recursion exhausts the stack.
    std::string deep;
    for (int level = 0; level < 10'000; ++level)
        deep += "090301";
    // The references point at tables that hold no such entry yet. The samples with FFFFFFFF claim
    // 268,435,455 items with hardly a byte behind them.
    const std::pair<std::string, const char*> cases[] = {
        {"12", "unknown type 18"},
        {"06 00", "unknown string"},
        {"09 03 01 0A 02", "unknown object"},
        {"0A 01", "unknown class"},
        {"0A 07 03'E'", "externalizable class E"},
        {"09 FFFFFFFF 01", "ends too early"},
        {"0F FFFFFFFF 00", "ends too early"},
        {"0A FFFFFFF3 01", "ends too early"},
        {deep, "nested too deeply"},
    };
    for (const auto& entry : cases)
        EXPECT_THAT([&] { decode(hex(entry.first)); }, ThrowsMessage<DecodeError>(HasSubstr(entry.second)));
}

}  // namespace
