#pragma once

#include "engine/display/Font.h"
#include "engine/display/Texture.h"

#include <map>
#include <string_view>

namespace engine {

/// White glyphs in one picture, described in XML. All numbers are texels; `size` is the size that the
/// glyphs were drawn at, so a field of half that size shows them at two texels a pixel.
///
///     <font><info size="44"/><common lineHeight="52" base="41"/>
///       <chars><char id="48" x="2" y="2" width="24" height="33" xoffset="1" yoffset="9"
///       xadvance="26"/></chars>
///     </font>
class BitmapFont : public Font {
public:
    /// Throws `DataError`.
    BitmapFont(const TexturePtr& picture, std::string_view text);

    /// From now on text fields find it under this name.
    static void registerFont(const std::string& name, std::shared_ptr<const BitmapFont> font);
    static std::shared_ptr<const BitmapFont> find(std::string_view name);

    double lineHeight() const override { return _lineHeight / _size; }
    double advance(char32_t code) const override;
    void draw(Batcher& batcher, const TextLayout& layout, const DrawState& state, Color color) const override;

private:
    struct Glyph {
        Texture texture;  // its size and ink are in texels, from the pen at the top of the line
        double advance = 0;
    };

    double _size = 0;
    double _lineHeight = 0;
    std::map<char32_t, Glyph> _glyphs;
};

}  // namespace engine
