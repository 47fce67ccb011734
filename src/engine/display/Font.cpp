/*
 * Chooses the font for a text format; a registered bitmap font takes precedence over an outline
 * font.
 */
#include "engine/display/Font.h"

#include "engine/display/BitmapFont.h"
#include "engine/display/OutlineFont.h"
#include "engine/display/TextFormat.h"

namespace engine {

std::shared_ptr<const Font> Font::of(const TextFormat& format) {
    if (auto font = BitmapFont::find(format.font))
        return font;
    return OutlineFont::of(format);
}

}  // namespace engine
