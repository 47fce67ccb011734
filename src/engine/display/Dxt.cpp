/*
 * Unpacks DXT1 and DXT5 pictures into RGBA bytes on the CPU. The picture is stored as blocks of 4
 * by 4 texels, row by row from the top left. For each block, decodeColors builds a palette of four
 * colours and looks up every texel in it; for DXT5, decodeAlphas then overwrites the alpha of the
 * same block. The result is copied into the bitmap, less whatever hangs over the right or bottom
 * edge.
 */
#include "engine/display/Dxt.h"

#include "engine/codec/DecodeError.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

using Texel = std::array<std::uint8_t, 4>;
using Block = std::array<Texel, 16>;

std::uint64_t littleEndian(ByteView bytes) {
    std::uint64_t value = 0;
    // Starts at the last byte, which is the highest: the bytes 34 12 in hex give 0x1234.
    for (std::size_t index = bytes.size(); index-- > 0;)
        value = value << 8 | bytes[index];
    return value;
}

Texel expand565(std::uint64_t color) {
    const auto widen = [](std::uint64_t value, int bits) {
        // Repeats the top bits in the empty low ones, so that the full range is reached: 31 in
        // five bits becomes 248 | 7 = 255, where a shift alone would stop at 248.
        return static_cast<std::uint8_t>(value << (8 - bits) | value >> (2 * bits - 8));
    };
    return {widen(color >> 11, 5), widen(color >> 5 & 63, 6), widen(color & 31, 5), 255};
}

/// The value `step` of `steps` on the way from one to the other.
std::uint8_t between(int from, int to, int step, int steps) {
    return (from * (steps - step) + to * step) / steps;
}

Block decodeColors(ByteView bytes, bool mayBeTransparent) {
    const std::uint64_t first = littleEndian(bytes.subspan(0, 2));
    const std::uint64_t second = littleEndian(bytes.subspan(2, 2));
    // The order of the two end colours selects the mode. Three steps give two colours in between;
    // two steps give one midpoint and leave the fourth entry at zero, which is transparent black.
    // DXT5 passes false and so gets four opaque colours.
    const int steps = mayBeTransparent && first <= second ? 2 : 3;
    std::array<Texel, 4> palette{expand565(first), expand565(second)};
    for (int step = 1; step < steps; ++step)
        for (int channel = 0; channel < 4; ++channel)
            palette[step + 1][channel] = between(palette[0][channel], palette[1][channel], step, steps);

    Block block;
    const std::uint64_t choices = littleEndian(bytes.subspan(4, 4));
    // Two bits for each texel, with the first texel in the lowest.
    for (int index = 0; index < 16; ++index)
        block[index] = palette[choices >> 2 * index & 3];
    return block;
}

void decodeAlphas(ByteView bytes, Block& block) {
    std::array<std::uint8_t, 8> palette{bytes[0], bytes[1], 0, 0, 0, 0, 0, 255};
    // Seven steps fill entries 2 to 7 and replace the 255 at the end. Five steps fill 2 to 5,
    // which leaves 0 and 255 as the last two.
    const int steps = bytes[0] > bytes[1] ? 7 : 5;
    for (int step = 1; step < steps; ++step)
        palette[step + 1] = between(bytes[0], bytes[1], step, steps);

    // Six bytes hold 48 bits, three for each of the 16 texels.
    const std::uint64_t choices = littleEndian(bytes.subspan(2, 6));
    for (int index = 0; index < 16; ++index)
        block[index][3] = palette[choices >> 3 * index & 7];
}

}  // namespace

Bitmap decompress(const CompressedPicture& picture) {
    const bool hasAlphas = picture.format == CompressedPicture::Format::Dxt5;
    const std::size_t blockSize = hasAlphas ? 16 : 8;
    // The size_t factor comes first, so that the whole product is worked out in that type.
    Bitmap bitmap{picture.width, picture.height, Bytes(std::size_t{4} * picture.width * picture.height)};
    ByteView rest = picture.blocks;
    for (int top = 0; top < picture.height; top += 4) {
        for (int left = 0; left < picture.width; left += 4) {
            if (rest.size() < blockSize)
                throw DecodeError("the compressed picture is cut short");
            // The colours are the last eight bytes of a block: all of it in DXT1, the half behind
            // the alphas in DXT5.
            Block block = decodeColors(rest.subspan(blockSize - 8), !hasAlphas);
            if (hasAlphas)
                decodeAlphas(rest, block);
            rest = rest.subspan(blockSize);

            // A picture 5 texels wide has two blocks in a row, and just one column of the second
            // is copied.
            for (int y = top; y < std::min(top + 4, picture.height); ++y)
                for (int x = left; x < std::min(left + 4, picture.width); ++x)
                    std::copy_n(block[y % 4 * 4 + x % 4].begin(), 4,
                                &bitmap.pixels[std::size_t{4} * (y * picture.width + x)]);
        }
    }
    return bitmap;
}

}  // namespace engine
