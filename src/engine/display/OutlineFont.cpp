/*
 * Measures and draws text in embedded faces through SDL_ttf. `of` shares one font per face, and a
 * font holds two handles: one stays at a fixed size for measuring, the other is resized for
 * rasterising. `draw` chooses a pixel size and gets its letters from `glyph`, which rasterises
 * those that the sheet lacks. Measures are fractions of the font size, so callers multiply them by
 * the size they want.
 */
#include "engine/display/OutlineFont.h"

#include "engine/display/Batcher.h"
#include "engine/display/TextFormat.h"
#include "engine/display/TextLayout.h"
#include "engine/runtime/Singletons.h"

#include <SDL_ttf.h>

namespace engine {
namespace {

/// Measures come in whole pixels, so they are taken at a size where that does not matter.
constexpr int MEASURING_SIZE = 1024;
/// Larger letters are scaled up from this size.
constexpr int MAX_PIXEL_SIZE = 256;

struct OpenFaces {
    std::map<Face, std::shared_ptr<const OutlineFont>> fonts;
};

// The title face wins over `bold`; after that either the flag or the font name is enough for the
// bold face.
Face faceOf(const TextFormat& format) {
    if (format.font == "Title")
        return Face::Title;
    return format.bold || format.font == "AgencyBold" ? Face::Bold : Face::Regular;
}

std::uint8_t alphaAt(const SDL_Surface& surface, int x, int y) {
    // `pitch` counts bytes and may include padding, so rows are found with it and not with the
    // width.
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[x] >> 24;
}

// `right` and `bottom` lie one past the last visible texel. On a surface without ink they stay 0,
// and the size is clamped to 0 x 0.
SDL_Rect inkOf(const SDL_Surface& surface) {
    int left = surface.w, top = surface.h, right = 0, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (alphaAt(surface, x, y) == 0)
                continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

}  // namespace

std::shared_ptr<const OutlineFont> OutlineFont::of(const TextFormat& format) {
    const Face face = faceOf(format);
    // A first use creates a null entry, filled below. If opening the face throws, the entry stays
    // null and the next call tries again.
    auto& font = Singletons::get<OpenFaces>().fonts[face];
    if (!font)
        font = std::make_shared<OutlineFont>(face);
    return font;
}

OutlineFont::OutlineFont(Face face)
    : _measurer(open(face, MEASURING_SIZE)), _rasteriser(open(face, MEASURING_SIZE)) {}

OutlineFont::Handle OutlineFont::open(Face face, int pixelSize) {
    const ByteView file = embeddedFace(face);
    TTF_Init();  // counted, and balanced when the font is closed
    // SDL reads the bytes in place, so they must last as long as the font. The 1 makes SDL_ttf
    // close the stream.
    TTF_Font* font =
        TTF_OpenFontRW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, pixelSize);
    if (!font)
        throw std::runtime_error(std::string("Cannot open an embedded font: ") + TTF_GetError());
    // Hinting would fit outlines to the pixel grid differently at each size, and measures taken at
    // 1024 would not carry over to others.
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return {font, [](TTF_Font* opened) {
                TTF_CloseFont(opened);
                TTF_Quit();
            }};
}

double OutlineFont::lineHeight() const {
    return TTF_FontHeight(_measurer.get()) / double{MEASURING_SIZE};
}

double OutlineFont::ascent() const {
    return TTF_FontAscent(_measurer.get()) / double{MEASURING_SIZE};
}

// An advance of 512 pixels at the measuring size is returned as 0.5, which makes 12 at font size
// 24.
double OutlineFont::advance(char32_t code) const {
    int pixels = 0;
    TTF_GlyphMetrics32(_measurer.get(), code, nullptr, nullptr, nullptr, nullptr, &pixels);
    return pixels / double{MEASURING_SIZE};
}

double OutlineFont::kerning(char32_t left, char32_t right) const {
    return TTF_GetFontKerningSizeGlyphs32(_measurer.get(), left, right) / double{MEASURING_SIZE};
}

void OutlineFont::draw(Batcher& batcher, const TextLayout& layout, const DrawState& state,
                       Color color) const {
    const Matrix& matrix = state.matrix;
    const double ratio = batcher.pixelRatio();
    // Plain text gets one texel a pixel. Text that is scaled, perhaps anew in each frame, shares few sizes.
    const bool plain = matrix.a == 1 && matrix.b == 0 && matrix.c == 0 && matrix.d == 1;
    const double wanted = layout.fontSize * ratio * std::sqrt(std::abs(matrix.determinant()));
    // Scaled text goes up to the next half power of two: a wanted size of 40 becomes about 45.25,
    // and the steps around it are 32 and 64. A smooth zoom thus fills the sheet with few sizes.
    const double rounded = plain ? std::round(wanted) : std::exp2(std::ceil(std::log2(wanted) * 2) / 2);
    const int pixelSize = std::clamp(toInt(rounded), 1, MAX_PIXEL_SIZE);
    // False once the clamp has changed the size, since the letters are then scaled and no longer
    // match pixels one to one.
    const bool onGrid = plain && pixelSize == rounded;
    const auto snap = [&](Point point) {
        // Rounds in screen pixels and converts back: at ratio 2, 10.3 becomes 20.6, then 21, then
        // 10.5.
        return onGrid ? Point{std::round(point.x * ratio), std::round(point.y * ratio)} * (1 / ratio) : point;
    };

    // Origin and letters are snapped apart, so that the letters of a moving text keep their distances.
    DrawState snapped = state;
    const Point origin = snap({matrix.tx, matrix.ty});
    snapped.matrix.tx = origin.x;
    snapped.matrix.ty = origin.y;
    // The size of a texel before the matrix applies. Off the grid, font size 20 drawn from 40
    // texels gives 0.5.
    const double texel = onGrid ? 1 / ratio : layout.fontSize / pixelSize;
    const Point toBaseline{0, ascent() * layout.fontSize};
    for (const TextLayout::Letter& letter : layout.letters) {
        const Point pen = snap(letter.position + toBaseline);
        // The texture from `glyph` is valid until the next letter is added, so it is handed on at
        // once.
        batcher.drawTexture(glyph(letter.code, pixelSize),
                            snapped.child({texel, 0, 0, texel, pen.x, pen.y}, 1, BlendMode::Auto), color);
    }
}

const Texture& OutlineFont::glyph(char32_t code, int pixelSize) const {
    const GlyphSheet::Key key{code, pixelSize};
    if (const Texture* known = _sheet.find(key))
        return *known;
    // A letter without a picture is stored as well, so it is not rasterised again while the sheet
    // lasts.
    const Picture picture = rasterise(code, pixelSize);
    return _sheet.add(key, picture.bitmap, picture.offset);
}

OutlineFont::Picture OutlineFont::rasterise(char32_t code, int pixelSize) const {
    TTF_Font* font = _rasteriser.get();
    // The handle is shared by all sizes, so its current size is remembered and changed only when
    // another is asked for.
    if (std::exchange(_rasteriserSize, pixelSize) != pixelSize)
        TTF_SetFontSize(font, pixelSize);
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface)
        return {};

    // The surface starts at the pen and the top of the line, unless the letter reaches beyond them.
    int left = 0, top = 0;
    TTF_GlyphMetrics32(font, code, &left, nullptr, nullptr, &top, nullptr);
    const SDL_Rect ink = inkOf(*surface);
    // The offset runs from the pen on the baseline to the ink's corner. With ascent 40, a letter
    // top of 30 and ink from row 10, y is 10 - 40 = -30.
    Picture picture{{ink.w, ink.h},
                    {static_cast<double>(ink.x + std::min(left, 0)),
                     static_cast<double>(ink.y - std::max(top, TTF_FontAscent(font)))}};
    picture.bitmap.pixels.resize(std::size_t{4} * ink.w * ink.h);
    auto texel = picture.bitmap.pixels.begin();
    for (int y = 0; y < ink.h; ++y)
        for (int x = 0; x < ink.w; ++x)
            texel = std::fill_n(texel, 4, alphaAt(*surface, ink.x + x, ink.y + y));
    return picture;
}

}  // namespace engine
