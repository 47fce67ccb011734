/*
 * Compresses a bitmap into DXT5 blocks of 16 bytes, each holding 4 x 4 texels: eight bytes of
 * alpha, then eight of colour. `compressDxt5` cuts out the blocks row by row and fits each on its
 * own; only the write position passes from one to the next. Colour end points start on the axis
 * along which the texels spread, then `assign` and `refit` take turns at choosing palette entries
 * and moving the ends. Alpha is fitted with two pairs of ends, and the better fit is written.
 */
#include "bake/picture/Dxt5Encoder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

using namespace engine;

namespace bake {
namespace {

constexpr int BLOCK_SIDE = 4;
constexpr int TEXELS = BLOCK_SIDE * BLOCK_SIDE;
constexpr std::size_t BLOCK_BYTES = 16;
/// Rounds of assigning texels to the palette and fitting the end points to them again.
constexpr int REFINEMENTS = 3;

using Color = std::array<float, 3>;
using Block = std::array<std::array<std::uint8_t, 4>, TEXELS>;
using Indices = std::array<std::uint8_t, TEXELS>;

// Fills the missing low bits with the value's own top bits, so that 0 stays 0 and the largest
// value becomes 255. With five bits, 16 gives 128 | 4 = 132 and 31 gives 248 | 7 = 255. Needs 4 to
// 8 bits, as fewer would shift by a negative count.
int widen(int value, int bits) {
    return value << (8 - bits) | value >> (2 * bits - 8);
}

/// An end point as the GPU stores it, and the colour that it stands for.
struct EndPoint {
    static EndPoint nearest(const Color& color) {
        // The clamp matters: `refit` and the starts beyond the spread can give channels below 0 or
        // above 255, which would spill into the neighbouring bit fields.
        const auto quantise = [](float value, int levels) {
            return static_cast<int>(std::lround(std::clamp(value, 0.0F, 255.0F) * levels / 255.0F));
        };
        return fromBits(quantise(color[0], 31), quantise(color[1], 63), quantise(color[2], 31));
    }

    static EndPoint fromBits(int red, int green, int blue) {
        return {static_cast<std::uint16_t>(red << 11 | green << 5 | blue),
                {static_cast<float>(widen(red, 5)), static_cast<float>(widen(green, 6)),
                 static_cast<float>(widen(blue, 5))}};
    }

    std::uint16_t bits = 0;
    Color color{};
};

/// The two end points of a channel that put its third step closest to each value, for blocks of one colour.
struct SingleColorTable {
    // Tries every pair of ends for every value, about a million combinations for six bits, which
    // is why `fitColors` keeps its tables in statics.
    explicit SingleColorTable(int bits) {
        const int levels = (1 << bits) - 1;
        for (int value = 0; value < 256; ++value) {
            int bestError = 256;
            for (int first = 0; first <= levels; ++first) {
                for (int second = 0; second <= levels; ++second) {
                    // Five bits alone offer 123 or 132 for the value 128, but the ends 15 and 17
                    // widen to 123 and 140, and (2 * 123 + 140) / 3 is exactly 128.
                    const int error = std::abs((2 * widen(first, bits) + widen(second, bits)) / 3 - value);
                    if (error < bestError) {
                        bestError = error;
                        ends[value] = {first, second};
                    }
                }
            }
        }
    }

    std::array<std::pair<int, int>, 256> ends{};
};

// Left squared: the order of distances is the same without the root, and `refit` minimises the sum
// of squares.
float distance(const Color& a, const Color& b) {
    float sum = 0;
    for (int channel = 0; channel < 3; ++channel)
        sum += (a[channel] - b[channel]) * (a[channel] - b[channel]);
    return sum;
}

/// The four colours of a block in the order of their indices, as the decoder makes them.
std::array<Color, 4> paletteOf(const EndPoint& first, const EndPoint& second) {
    // Entries 0 and 1 are the ends, 2 and 3 the steps nearer to the first and to the second. The
    // shares in `refit` and the swap in `writeColors` depend on this order.
    std::array<Color, 4> palette{first.color, second.color};
    for (int channel = 0; channel < 3; ++channel) {
        const int a = static_cast<int>(first.color[channel]);
        const int b = static_cast<int>(second.color[channel]);
        // In whole numbers, as the decoder works.
        const int nearFirst = (2 * a + b) / 3;
        const int nearSecond = (a + 2 * b) / 3;
        palette[2][channel] = static_cast<float>(nearFirst);
        palette[3][channel] = static_cast<float>(nearSecond);
    }
    return palette;
}

// End points with the palette index of each texel; `error` is the sum of squared distances over
// the block.
struct ColorFit {
    EndPoint first;
    EndPoint second;
    Indices indices{};
    float error = 0;
};

// Gives each texel its nearest palette entry. On a tie the lower index stays, and the indices
// start at zero to match `best`, which starts from entry 0.
ColorFit assign(const std::array<Color, TEXELS>& texels, const EndPoint& first, const EndPoint& second) {
    const std::array<Color, 4> palette = paletteOf(first, second);
    ColorFit fit{first, second};
    for (int texel = 0; texel < TEXELS; ++texel) {
        float best = distance(texels[texel], palette[0]);
        for (std::uint8_t index = 1; index < 4; ++index) {
            if (const float error = distance(texels[texel], palette[index]); error < best) {
                best = error;
                fit.indices[texel] = index;
            }
        }
        fit.error += best;
    }
    return fit;
}

/// The line through the texels along which they spread most, by power iteration on their covariance.
std::pair<Color, Color> principalAxis(const std::array<Color, TEXELS>& texels) {
    Color mean{};
    for (const Color& texel : texels)
        for (int channel = 0; channel < 3; ++channel)
            mean[channel] += texel[channel] / TEXELS;
    std::array<std::array<float, 3>, 3> covariance{};
    for (const Color& texel : texels)
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                covariance[row][column] += (texel[row] - mean[row]) * (texel[column] - mean[column]);

    // From the channel that spreads most: a start at right angles to the spread would never leave it, as grey
    // does for red beside green.
    int widest = 0;
    for (int channel = 1; channel < 3; ++channel)
        if (covariance[channel][channel] > covariance[widest][widest])
            widest = channel;
    Color axis{};
    axis[widest] = 1;
    // Each round multiplies the axis by the covariance and scales it back to length one, which
    // turns it towards the direction of greatest spread.
    for (int iteration = 0; iteration < 8; ++iteration) {
        Color next{};
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                next[row] += covariance[row][column] * axis[column];
        const float length = std::sqrt(next[0] * next[0] + next[1] * next[1] + next[2] * next[2]);
        // Avoids dividing by a length near zero; the axis then stays as the last round left it.
        if (length < 1e-6F)
            break;
        for (int channel = 0; channel < 3; ++channel)
            axis[channel] = next[channel] / length;
    }
    return {mean, axis};
}

/// End points that reproduce each texel's share of both, by least squares; false when the shares do not
/// tell the end points apart.
bool refit(const std::array<Color, TEXELS>& texels, const Indices& indices, Color& first, Color& second) {
    // How much of the first end each palette index holds, in the order of `paletteOf`; the second
    // end makes up the rest.
    constexpr std::array<float, 4> SHARE_OF_FIRST = {1, 0, 2.0F / 3, 1.0F / 3};
    float aa = 0;
    float ab = 0;
    float bb = 0;
    Color ax{};
    Color bx{};
    for (int texel = 0; texel < TEXELS; ++texel) {
        const float a = SHARE_OF_FIRST[indices[texel]];
        const float b = 1 - a;
        aa += a * a;
        ab += a * b;
        bb += b * b;
        for (int channel = 0; channel < 3; ++channel) {
            ax[channel] += a * texels[texel][channel];
            bx[channel] += b * texels[texel][channel];
        }
    }
    const float determinant = aa * bb - ab * ab;
    // Happens when the texels all share one index: with sixteen at index 0, `aa` is 16, the other
    // two sums are 0, and nothing is known about the second end. Both colours are then left
    // untouched.
    if (std::abs(determinant) < 1e-6F)
        return false;
    // Solves aa * first + ab * second = ax and ab * first + bb * second = bx for each channel. The
    // results may lie outside 0 to 255 until `EndPoint::nearest` clamps them.
    for (int channel = 0; channel < 3; ++channel) {
        first[channel] = (bb * ax[channel] - ab * bx[channel]) / determinant;
        second[channel] = (aa * bx[channel] - ab * ax[channel]) / determinant;
    }
    return true;
}

ColorFit fitColors(const Block& block) {
    static const SingleColorTable five(5);
    static const SingleColorTable six(6);

    std::array<Color, TEXELS> texels;
    for (int texel = 0; texel < TEXELS; ++texel)
        for (int channel = 0; channel < 3; ++channel)
            texels[texel][channel] = block[texel][channel];

    // Compares colour without alpha, so a block that fades in a single colour comes here too. The
    // tables can beat rounding that colour to one end point.
    if (std::ranges::all_of(block, [&](const auto& texel) {
            return std::equal(texel.begin(), texel.begin() + 3, block[0].begin());
        })) {
        const auto [red0, red1] = five.ends[block[0][0]];
        const auto [green0, green1] = six.ends[block[0][1]];
        const auto [blue0, blue1] = five.ends[block[0][2]];
        return assign(texels, EndPoint::fromBits(red0, green0, blue0),
                      EndPoint::fromBits(red1, green1, blue1));
    }

    const auto [mean, axis] = principalAxis(texels);
    float low = 0;
    float high = 0;
    for (const Color& texel : texels) {
        float along = 0;
        for (int channel = 0; channel < 3; ++channel)
            along += (texel[channel] - mean[channel]) * axis[channel];
        low = std::min(low, along);
        high = std::max(high, along);
    }
    // Besides the ends of the texels' spread, ends half a spread beyond either: three evenly spaced shades,
    // as on a soft edge, then fall on steps of the palette.
    const float spread = high - low;
    // Shades 50, 100 and 150 show the gain: ends at 150 and 50 have steps at 116 and 83, which
    // miss the middle one, while ends at 200 and 50 have steps at 150 and 100. Rounding to the
    // stored bits shifts these figures a little.
    const std::pair<float, float> starts[] = {
        {high, low}, {high + spread / 2, low}, {high, low - spread / 2}};
    ColorFit best;
    best.error = std::numeric_limits<float>::max();
    for (const auto& [top, bottom] : starts) {
        Color first{};
        Color second{};
        for (int channel = 0; channel < 3; ++channel) {
            first[channel] = mean[channel] + top * axis[channel];
            second[channel] = mean[channel] + bottom * axis[channel];
        }
        ColorFit fit = assign(texels, EndPoint::nearest(first), EndPoint::nearest(second));
        // Rounding the refitted ends can make the error grow, so a round counts only if it lowers
        // the error, and the first that does not ends the loop.
        for (int round = 0; round < REFINEMENTS && fit.error > 0; ++round) {
            if (!refit(texels, fit.indices, first, second))
                break;
            ColorFit next = assign(texels, EndPoint::nearest(first), EndPoint::nearest(second));
            if (next.error >= fit.error)
                break;
            fit = next;
        }
        if (fit.error < best.error)
            best = fit;
    }
    return best;
}

struct AlphaFit {
    std::uint8_t first = 0;
    std::uint8_t second = 0;
    Indices indices{};
    int error = 0;
};

/// With `first` above `second` the palette has eight steps between them; otherwise six, with 0 and 255.
AlphaFit fitAlphasBetween(const Block& block, std::uint8_t first, std::uint8_t second) {
    // The number of intervals between the ends, one less than the number of entries that they
    // span.
    const int steps = first > second ? 7 : 5;
    std::array<int, 8> palette{first, second, 0, 0, 0, 0, 0, 255};
    // Ends 10 and 60 give 20, 30, 40 and 50 in entries 2 to 5, leaving 0 and 255 in the last two.
    // With seven intervals the loop runs on through entry 7 and overwrites the 255.
    for (int step = 1; step < steps; ++step)
        palette[step + 1] = (first * (steps - step) + second * step) / steps;

    AlphaFit fit{first, second};
    for (int texel = 0; texel < TEXELS; ++texel) {
        int best = 256;
        for (std::uint8_t index = 0; index < 8; ++index) {
            if (const int error = std::abs(block[texel][3] - palette[index]); error < best) {
                best = error;
                fit.indices[texel] = index;
            }
        }
        fit.error += best * best;
    }
    return fit;
}

// Fits the block twice, over its full range and over the range without 0 and 255, which the
// six-step palette supplies by itself. The second suits a soft edge, where a few clear or solid
// texels would stretch the steps.
AlphaFit fitAlphas(const Block& block) {
    int low = 255;
    int high = 0;
    int innerLow = 255;
    int innerHigh = 0;
    for (const auto& texel : block) {
        low = std::min<int>(low, texel[3]);
        high = std::max<int>(high, texel[3]);
        if (texel[3] != 0 && texel[3] != 255) {
            innerLow = std::min<int>(innerLow, texel[3]);
            innerHigh = std::max<int>(innerHigh, texel[3]);
        }
    }
    // The block holds only 0 and 255. Equal ends select the palette that has both as fixed
    // entries, so the fit is exact.
    if (innerLow > innerHigh)
        innerLow = innerHigh = 0;
    const AlphaFit wide =
        fitAlphasBetween(block, static_cast<std::uint8_t>(high), static_cast<std::uint8_t>(low));
    // Low end first, the reverse of `wide`, since that order is what selects the six-step palette.
    const AlphaFit inner =
        fitAlphasBetween(block, static_cast<std::uint8_t>(innerLow), static_cast<std::uint8_t>(innerHigh));
    return wide.error <= inner.error && high > low ? wide : inner;
}

// Moves `to` past what it wrote, so that successive calls lay out a block without offsets.
// Shifting gives the same bytes on any host.
void writeLittleEndian(std::uint64_t value, int bytes, std::uint8_t*& to) {
    for (int byte = 0; byte < bytes; ++byte)
        *to++ = static_cast<std::uint8_t>(value >> 8 * byte);
}

/// In four-colour order, which the first end point being the larger one selects on every decoder.
void writeColors(ColorFit fit, std::uint8_t*& to) {
    // Swapping the ends swaps entries 0 and 1, and also 2 and 3; renumbering the indices alike
    // keeps every texel's colour.
    constexpr std::array<std::uint8_t, 4> SWAPPED = {1, 0, 3, 2};
    if (fit.first.bits < fit.second.bits) {
        std::swap(fit.first, fit.second);
        for (std::uint8_t& index : fit.indices)
            index = SWAPPED[index];
    } else if (fit.first.bits == fit.second.bits) {
        // Equal ends cannot be put in four-colour order, and in the other order index 3 may decode
        // as black. The palette holds a single colour here, so index 0 loses nothing.
        fit.indices.fill(0);
    }
    std::uint64_t indices = 0;
    // Texel 0 takes the lowest two bits, and sixteen texels fill the four bytes.
    for (int texel = 0; texel < TEXELS; ++texel)
        indices |= std::uint64_t{fit.indices[texel]} << 2 * texel;
    writeLittleEndian(fit.first.bits, 2, to);
    writeLittleEndian(fit.second.bits, 2, to);
    writeLittleEndian(indices, 4, to);
}

// Keeps the ends in the order they were fitted in, because the decoder picks the palette by
// comparing them. The indices take three bits each, 48 in all, hence six bytes.
void writeAlphas(const AlphaFit& fit, std::uint8_t*& to) {
    std::uint64_t indices = 0;
    for (int texel = 0; texel < TEXELS; ++texel)
        indices |= std::uint64_t{fit.indices[texel]} << 3 * texel;
    *to++ = fit.first;
    *to++ = fit.second;
    writeLittleEndian(indices, 6, to);
}

}  // namespace

CompressedPicture compressDxt5(const Bitmap& bitmap) {
    if (bitmap.width % BLOCK_SIDE != 0 || bitmap.height % BLOCK_SIDE != 0)
        throw std::invalid_argument("a picture to compress must measure whole blocks of 4 x 4 texels");
    // Sized for exactly one write per block: 64 x 32 texels make 16 * 8 blocks, or 2048 bytes.
    CompressedPicture picture{
        bitmap.width, bitmap.height, CompressedPicture::Format::Dxt5,
        Bytes(BLOCK_BYTES * (bitmap.width / BLOCK_SIDE) * (bitmap.height / BLOCK_SIDE))};
    std::uint8_t* to = picture.blocks.data();
    for (int top = 0; top < bitmap.height; top += BLOCK_SIDE) {
        for (int left = 0; left < bitmap.width; left += BLOCK_SIDE) {
            Block block;
            for (int texel = 0; texel < TEXELS; ++texel) {
                // Texels count along the rows of the block: number 6 lies in row 6 / 4 = 1 and
                // column 6 % 4 = 2.
                const std::size_t at = 4 * (std::size_t{1} * (top + texel / BLOCK_SIDE) * bitmap.width +
                                            left + texel % BLOCK_SIDE);
                std::copy_n(&bitmap.pixels[at], 4, block[texel].begin());
            }
            // The format wants alpha first, and both writers advance the same pointer, so these
            // calls must keep their order.
            writeAlphas(fitAlphas(block), to);
            writeColors(fitColors(block), to);
        }
    }
    return picture;
}

}  // namespace bake
