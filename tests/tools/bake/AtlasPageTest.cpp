/*
 * Packs pictures of one flat value into atlas pages for block compression and checks the layout
 * piece by piece: page sides, alignment to blocks, the painted ring and overlaps. A second test
 * sets `pack`, which may spread the pictures over several pages, against `packOne`, which puts
 * them on a single one.
 */
#include "bake/picture/AtlasPage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>

using namespace engine;
using bake::AtlasPage;
using bake::Picture;
using testing::UnorderedElementsAre;

namespace {

// Each byte, alpha included, is `value`. One byte of a painted page is therefore enough to tell
// whose texel it is, as long as the pictures of a test get different values.
Picture filled(std::string name, int width, int height, std::uint8_t value) {
    return {std::move(name),
            {width, height, Bytes(std::size_t{4} * width * height, value)},
            {0, 0, width, height}};
}

TEST(AtlasPage, ForBlocksEachPieceAndItsRingKeepToWholeBlocksOfAPowerOfTwo) {
    // No side here is a multiple of 4, so a piece reaches whole blocks only if the packer rounds
    // up.
    const std::vector<Picture> pictures = {filled("dot", 1, 1, 10), filled("odd", 5, 3, 20),
                                           filled("square", 9, 9, 30), filled("bar", 61, 2, 40)};
    const AtlasPage page = AtlasPage::packOne(pictures, AtlasPage::Shape::Blocks);
    EXPECT_TRUE(std::has_single_bit(static_cast<unsigned>(page.width))) << page.width;
    EXPECT_TRUE(std::has_single_bit(static_cast<unsigned>(page.height))) << page.height;

    const Bitmap painted = page.paint();
    for (std::size_t i = 0; i < page.pieces.size(); ++i) {
        const AtlasPage::Piece& piece = page.pieces[i];
        // `x` and `y` give the picture's own corner, inside a ring of 2 texels, while `right` and
        // `bottom` already take in the ring on the far side. A picture at x = 6 has its outer edge
        // at 4.
        const int left = piece.x - 2;
        const int top = piece.y - 2;
        // A block of 4 x 4 texels is compressed as a unit, so two pieces that shared one would
        // affect each other's colours.
        for (const int edge : {left, top, piece.right, piece.bottom})
            EXPECT_EQ(edge % 4, 0) << piece.picture->name;
        EXPECT_LE(piece.right, page.width);
        EXPECT_LE(piece.bottom, page.height);
        // The ring repeats the picture's own texels, to its end.
        for (int y = top; y < piece.bottom; ++y)
            for (int x = left; x < piece.right; ++x)
                ASSERT_EQ(painted.pixels[4 * (std::size_t{1} * y * page.width + x)],
                          piece.picture->bitmap.pixels[0])
                    << piece.picture->name << " at " << x << ", " << y;
        for (std::size_t j = 0; j < i; ++j) {
            const AtlasPage::Piece& other = page.pieces[j];
            // Two pieces are apart if one ends before the other begins on at least one axis. The
            // ends are exclusive, so touching is allowed. With j < i each pair is compared once.
            const bool apart = piece.right <= other.x - 2 || other.right <= left ||
                               piece.bottom <= other.y - 2 || other.bottom <= top;
            EXPECT_TRUE(apart) << piece.picture->name << " and " << other.picture->name;
        }
    }
}

TEST(AtlasPage, ForBlocksTakesSmallerPagesWhereOneWouldBeHalfEmpty) {
    // With their rings each fills 1024 x 1024: together they would take a page of 2048 x 2048.
    const std::vector<Picture> pictures = {filled("a", 1020, 1020, 10), filled("b", 1020, 1020, 20),
                                           filled("c", 1020, 1020, 30)};
    const std::vector<AtlasPage> pages = AtlasPage::pack(pictures, AtlasPage::Shape::Blocks);
    int texels = 0;
    std::vector<std::string> names;
    for (const AtlasPage& page : pages) {
        EXPECT_TRUE(std::has_single_bit(static_cast<unsigned>(page.width))) << page.width;
        EXPECT_TRUE(std::has_single_bit(static_cast<unsigned>(page.height))) << page.height;
        texels += page.width * page.height;
        for (const AtlasPage::Piece& piece : page.pieces)
            names.push_back(piece.picture->name);
    }
    // Three pages of 1024 x 1024 hold 3,145,728 texels; one of 2048 x 2048 would hold 4,194,304.
    EXPECT_EQ(texels, 3 * 1024 * 1024);
    EXPECT_THAT(names, UnorderedElementsAre("a", "b", "c"));

    EXPECT_EQ(AtlasPage::packOne(pictures, AtlasPage::Shape::Blocks).pieces.size(), 3u)
        << "one page still can";
}

}  // namespace
