/*
 * Builds a font from a picture and its XML description, and draws text with it. The constructor
 * reads the two font-wide numbers first, then turns each character element into a texture cut from
 * the shared picture. Measures are stored in texels and divided by the font's own size when asked
 * for, so that callers get them for size 1. Registered fonts live in one program-wide table, which
 * find searches by name.
 */
#include "engine/display/BitmapFont.h"

#include "engine/display/Batcher.h"
#include "engine/display/TextLayout.h"
#include "engine/display/Xml.h"
#include "engine/runtime/Singletons.h"

namespace engine {
namespace {

// The transparent comparator lets find look up a string_view without building a string first.
struct RegisteredFonts {
    std::map<std::string, std::shared_ptr<const BitmapFont>, std::less<>> byName;
};

}  // namespace

BitmapFont::BitmapFont(const TexturePtr& picture, std::string_view text) {
    pugi::xml_document document;
    const pugi::xml_node root = xml::parse(document, text, "font");
    _size = xml::positiveNumber(root.child("info"), "size");
    _lineHeight = xml::positiveNumber(root.child("common"), "lineHeight");

    for (const pugi::xml_node element : root.child("chars").children("char")) {
        const int code = toInt(xml::number(element, "id"));
        const Rect region = picture->regionOf(xml::region(element), "character " + std::to_string(code));
        const Rect ink{xml::number(element, "xoffset", 0), xml::number(element, "yoffset", 0), region.width,
                       region.height};
        // A character listed twice keeps its last entry. Only the advance has no default here,
        // while missing offsets count as 0.
        _glyphs[code] = {{picture->gpu, region, ink.size(), ink}, xml::number(element, "xadvance")};
    }
}

void BitmapFont::registerFont(const std::string& name, std::shared_ptr<const BitmapFont> font) {
    Singletons::get<RegisteredFonts>().byName[name] = std::move(font);
}

std::shared_ptr<const BitmapFont> BitmapFont::find(std::string_view name) {
    const auto& fonts = Singletons::get<RegisteredFonts>().byName;
    const auto found = fonts.find(name);
    return found == fonts.end() ? nullptr : found->second;
}

double BitmapFont::advance(char32_t code) const {
    const auto found = _glyphs.find(code);
    // With the size 44 and an advance of 26, this gives about 0.59, to be multiplied by the font
    // size of the text. An unknown character takes no room, and draw skips it likewise.
    return found == _glyphs.end() ? 0 : found->second.advance / _size;
}

void BitmapFont::draw(Batcher& batcher, const TextLayout& layout, const DrawState& state, Color color) const {
    const double scale = layout.fontSize / _size;
    for (const TextLayout::Letter& letter : layout.letters) {
        if (const auto found = _glyphs.find(letter.code); found != _glyphs.end()) {
            // The offsets are part of the texture's ink, so the matrix needs just the scale and
            // the letter's position. At font size 22, glyphs drawn at 44 get the scale 0.5.
            const Matrix place{scale, 0, 0, scale, letter.position.x, letter.position.y};
            batcher.drawTexture(found->second.texture, state.child(place, 1, BlendMode::Auto), color);
        }
    }
}

}  // namespace engine
