#pragma once

#include "engine/codec/Bitmap.h"
#include "engine/display/EmbeddedFaces.h"
#include "engine/display/Font.h"
#include "engine/display/GlyphSheet.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL's name

namespace engine {

/// An embedded face. Its letters are rasterised at the size that they have in the window.
class OutlineFont : public Font {
public:
    struct Picture {
        Bitmap bitmap;  ///< white, and trimmed to the ink
        Point offset;   ///< from the pen on the baseline to its top left corner
    };

    /// An unknown name means the regular face.
    static std::shared_ptr<const OutlineFont> of(const TextFormat& format);

    explicit OutlineFont(Face face);

    double lineHeight() const override;
    /// From the top of a line to its baseline.
    double ascent() const;
    double advance(char32_t code) const override;
    double kerning(char32_t left, char32_t right) const override;
    void draw(Batcher& batcher, const TextLayout& layout, const DrawState& state, Color color) const override;

    Picture rasterise(char32_t code, int pixelSize) const;

private:
    using Handle = std::unique_ptr<_TTF_Font, void (*)(_TTF_Font*)>;

    static Handle open(Face face, int pixelSize);
    const Texture& glyph(char32_t code, int pixelSize) const;

    Handle _measurer;
    Handle _rasteriser;
    mutable int _rasteriserSize = 0;
    mutable GlyphSheet _sheet;
};

}  // namespace engine
