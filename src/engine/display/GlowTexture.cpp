/*
 * Renders a text with a blurred halo into a single texture. `createGlowTexture` lays the text out
 * in stage pixels, chooses how many texels a stage pixel gets, and stamps the letters into one
 * coverage map. `lettersOverHalo` blurs a copy of that map and puts the letters on top. Font,
 * margins and blur width are all converted with the same scale, so letters and halo stay in
 * proportion.
 */
#include "engine/display/GlowTexture.h"

#include "engine/display/OutlineFont.h"
#include "engine/display/Stage.h"
#include "engine/display/TextLayout.h"

namespace engine {
namespace {

/// Stage pixels between the letters and the edge of their box.
constexpr double GUTTER = 2;
/// Every GPU that we run on holds a texture of this width.
constexpr double MAX_TEXELS = 4096;

/// How much of each texel is covered, 0 to 255.
struct Coverage {
    int width;
    int height;
    // Its initialiser reads `width` and `height`, so it must stay declared after them.
    Bytes values = Bytes(static_cast<std::size_t>(width) * height);
};

// Clips the letter to the map: with `left` = -3 the loop starts at the letter's column 3. Where
// letters overlap the larger coverage wins, which cannot overflow as a sum could.
void stamp(Coverage& coverage, const Bitmap& letter, Point corner) {
    const int left = toInt(std::round(corner.x));
    const int top = toInt(std::round(corner.y));
    for (int y = std::max(0, -top); y < std::min(letter.height, coverage.height - top); ++y) {
        for (int x = std::max(0, -left); x < std::min(letter.width, coverage.width - left); ++x) {
            std::uint8_t& value = coverage.values[(top + y) * coverage.width + left + x];
            value = std::max(value, letter.pixels[4 * (y * letter.width + x) + 3]);
        }
    }
}

/// Averages along the rows and turns them into columns, so that doing it twice blurs both ways.
Coverage blurAndTranspose(const Coverage& source, int radius) {
    Coverage result{source.height, source.width};
    const float share = 1.0F / static_cast<float>(2 * radius + 1);
    for (int y = 0; y < source.height; ++y) {
        const auto at = [&](int x) {
            return x >= 0 && x < source.width ? source.values[y * source.width + x] : 0;
        };
        int sum = 0;
        // Starting at `-radius` fills the running sum before the first result is stored. With
        // radius 1, the sum at x = 0 covers texels -1, 0 and 1. Texels outside count as 0, so
        // coverage fades towards the border.
        for (int x = -radius; x < source.width; ++x) {
            sum += at(x + radius) - at(x - radius - 1);
            if (x >= 0)
                result.values[x * result.width + y] =
                    static_cast<std::uint8_t>(static_cast<float>(sum) * share);
        }
    }
    return result;
}

Bitmap lettersOverHalo(const Coverage& letters, Color color, const Glow& glow, int radius) {
    Coverage halo = letters;
    // Two calls make one pass in both directions, and the even number brings the halo back to the
    // orientation of the letters.
    for (int pass = 0; pass < 2 * glow.passes; ++pass)
        halo = blurAndTranspose(halo, radius);

    Bitmap bitmap{letters.width, letters.height, Bytes(4 * letters.values.size())};
    auto channel = bitmap.pixels.begin();
    for (std::size_t index = 0; index < letters.values.size(); ++index) {
        const int over = letters.values[index];
        // The halo gets only what the letter leaves uncovered. With letter 155, halo 40 and
        // strength 2 it is 80 * 100 / 255 = 31, for a total alpha of 186. The colours are weighted
        // by the same shares, so the texels come out premultiplied.
        const int under = std::min(toInt(halo.values[index] * glow.strength), 255) * (255 - over) / 255;
        for (const auto part : {redOf, greenOf, blueOf})
            *channel++ = (part(color) * over + part(glow.color) * under) / 255;
        *channel++ = over + under;
    }
    return bitmap;
}

}  // namespace

TexturePtr createGlowTexture(std::string_view text, const TextFormat& format, const Glow& glow,
                             double maxWidth, int maxLines) {
    const auto font = OutlineFont::of(format);
    TextLayout layout;
    layout.flowEvenly(text, *font, format, maxWidth - 2 * GUTTER, maxLines);

    // A pass spreads coverage by half the blur width to each side: the default glow gives 2 + 2 *
    // 5 / 2 = 7.
    const double margin = GUTTER + glow.passes * glow.blur / 2;
    const Size whole{layout.extent.width + 2 * margin, layout.extent.height + 2 * margin};
    // The window may grow while the texture lives, so it is never coarser than the game's pictures.
    const double windowScale = Stage::get().viewport().width / Stage::get().stageWidth();
    // At least 2 texels a stage pixel, unless the longer side would then pass the limit: a text
    // 3000 wide gets 4096 / 3000, about 1.37.
    const double scale =
        std::min(std::max(std::ceil(windowScale), 2.0), MAX_TEXELS / std::max(whole.width, whole.height));

    Coverage letters{toInt(whole.width * scale), std::max(toInt(whole.height * scale), 1)};
    const Point firstPen{margin, margin + font->ascent() * format.size};
    for (const TextLayout::Letter& letter : layout.letters) {
        const auto picture =
            font->rasterise(letter.code, std::max(toInt(std::round(format.size * scale)), 1));
        stamp(letters, picture.bitmap, (firstPen + letter.position) * scale + picture.offset);
    }

    // The averaging window is `2 * radius + 1` texels wide: blur 5 at scale 3 is 15 texels, so the
    // radius is 7.
    const int radius = toInt((glow.blur * scale - 1) / 2);
    auto texture = std::make_shared<Texture>(
        *Texture::fromBitmap(lettersOverHalo(letters, format.color, glow, radius), scale));
    // The size leaves the halo out, and the ink starts at a negative offset instead: 2 - 7 = -5
    // for the default glow.
    texture->size = {layout.extent.width + 2 * GUTTER, layout.extent.height + 2 * GUTTER};
    texture->ink.x = texture->ink.y = GUTTER - margin;
    texture->caption = text;
    return texture;
}

}  // namespace engine
