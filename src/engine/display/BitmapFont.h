#pragma once

#include "engine/display/Texture.h"

#include <string_view>

namespace engine {

/// White glyphs in one picture, described in XML. All numbers are texels; `size` is the size that the
/// glyphs were drawn at, so a field of half that size shows them at two texels a pixel.
///
///     <font><info size="44"/><common lineHeight="52" base="41"/>
///       <chars><char id="48" x="2" y="2" width="24" height="33" xoffset="1" yoffset="9"
///       xadvance="26"/></chars>
///     </font>
class BitmapFont {
public:
    /// Throws `DataError`.
    BitmapFont(const TexturePtr& picture, std::string_view xml);

    /// From now on text fields find it under this name.
    static void registerFont(const std::string& name, std::shared_ptr<const BitmapFont> font);
    static std::shared_ptr<const BitmapFont> find(std::string_view name);
};

}  // namespace engine
