/*
 * Compresses painted bitmaps with the baker's encoder, unpacks them with the engine's decoder and
 * limits how far a channel may stray. It also looks into the raw blocks, for an order of colours
 * that GPUs read alike, and checks that part blocks are refused.
 */
#include "bake/picture/Dxt5Encoder.h"
#include "engine/display/Dxt.h"

#include <gmock/gmock.h>

#include <cstdlib>

using namespace engine;

namespace {

using Texel = std::array<std::uint8_t, 4>;

// Asks `texelAt` for each texel, row by row from the top.
Bitmap paint(int width, int height, const std::function<Texel(int, int)>& texelAt) {
    Bitmap bitmap{width, height, Bytes(std::size_t{4} * width * height)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            std::ranges::copy(texelAt(x, y), &bitmap.pixels[std::size_t{4} * (y * width + x)]);
    return bitmap;
}

// Both bitmaps need the same size, since the loop runs over the bytes of `a` alone. Alpha counts
// like the colours.
int largestError(const Bitmap& a, const Bitmap& b) {
    int largest = 0;
    for (std::size_t at = 0; at < a.pixels.size(); ++at)
        largest = std::max(largest, std::abs(a.pixels[at] - b.pixels[at]));
    return largest;
}

constexpr Texel ORANGE = {0xFF, 0x8A, 0x1F, 0xFF};
constexpr Texel OUTLINE = {0x16, 0x21, 0x3A, 0xFF};

TEST(Dxt5Encoder, KeepsFlatColoursOutlinesAndTheirEdges) {
    const struct {
        const char* what;
        std::function<Texel(int, int)> texelAt;
        int tolerance;
    } cases[] = {
        {"one colour", [](int, int) { return ORANGE; }, 1},
        {"half opaque white, premultiplied",
         [](int, int) {
             // White at alpha 153: premultiplied, each colour is 255 * 153 / 255 = 153.
             return Texel{153, 153, 153, 153};
         },
         1},
        {"an outline on its fill", [](int x, int) { return x % 8 < 3 ? OUTLINE : ORANGE; }, 4},
        {"red beside green",
         [](int x, int) {
             // The edge runs through the middle of each block, so both colours have to fit into
             // one.
             return x % 4 < 2 ? Texel{255, 0, 0, 255} : Texel{0, 255, 0, 255};
         },
         1},
        // A slanting edge, its fill fading in even steps of premultiplied shades into nothing.
        {"an edge into the clear",
         [](int x, int y) {
             // In row 0, alpha is 255 up to x = 3, then 170, 85 and 0. Each row further down moves
             // the edge one texel to the left, until the pattern repeats after four rows.
             const int alpha = std::clamp(255 - 85 * (x + y % 4 - 3), 0, 255);
             // At alpha 170 the orange becomes 170, 92, 20: each channel times 170 / 255, rounded
             // down.
             return Texel{static_cast<std::uint8_t>(ORANGE[0] * alpha / 255),
                          static_cast<std::uint8_t>(ORANGE[1] * alpha / 255),
                          static_cast<std::uint8_t>(ORANGE[2] * alpha / 255),
                          static_cast<std::uint8_t>(alpha)};
         },
         4},
    };
    for (const auto& c : cases) {
        const Bitmap bitmap = paint(16, 8, c.texelAt);
        const CompressedPicture compressed = bake::compressDxt5(bitmap);
        EXPECT_EQ(compressed.format, CompressedPicture::Format::Dxt5);
        // 16 x 8 texels make 4 x 2 blocks of 16 bytes each.
        EXPECT_EQ(compressed.blocks.size(), 16U * 4 * 2);
        EXPECT_LE(largestError(decompress(compressed), bitmap), c.tolerance) << c.what;
        // Some GPUs read a block whose first colour is not the larger as three colours and black.
        for (std::size_t block = 0; block < compressed.blocks.size(); block += 16) {
            // The first 8 bytes of a block hold alpha. Then come two colours of 16 bits, low byte
            // first, and 4 bytes of indices.
            const std::uint8_t* colors = &compressed.blocks[block + 8];
            const int first = colors[0] | colors[1] << 8;
            const int second = colors[2] | colors[3] << 8;
            const bool noIndices =
                std::all_of(colors + 4, colors + 8, [](std::uint8_t index) { return index == 0; });
            // Equal colours pass only with all indices at 0, which stands for the first colour in
            // either reading.
            EXPECT_TRUE(first > second || (first == second && noIndices))
                << c.what << ", block " << block / 16;
        }
    }
}

TEST(Dxt5Encoder, KeepsAlphaExactWhereItIsWhollyOnOrOff) {
    // Opaque and clear texels mix within each block, so neither value may disturb the other.
    const Bitmap bitmap = paint(8, 8, [](int x, int y) { return (x * y) % 3 == 0 ? ORANGE : Texel{}; });
    const Bitmap back = decompress(bake::compressDxt5(bitmap));
    for (std::size_t at = 3; at < bitmap.pixels.size(); at += 4)
        ASSERT_EQ(back.pixels[at], bitmap.pixels[at]) << at / 4;
}

TEST(Dxt5Encoder, RefusesPartBlocks) {
    // The buffer fits 6 x 4 texels, so the width, one and a half blocks, is the only cause to
    // refuse.
    EXPECT_THROW(bake::compressDxt5({6, 4, Bytes(6 * 4 * 4)}), std::invalid_argument);
}

}  // namespace
