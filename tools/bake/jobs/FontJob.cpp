/*
 * Turns a font description into an atlas picture and an XML table of its glyphs. `bakeFont` has
 * one `GlyphPainter` draw the characters in turn on a single reused surface, packs the cut-out
 * pictures on a page, and writes both outputs from that page so that their coordinates agree. The
 * painter must be fully set up before anything is measured, since cairo's metrics follow the font
 * face, size and options in force.
 */
#include <cairo-ft.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bake/jobs/Jobs.h"
#include "bake/picture/AtlasPage.h"
#include "bake/picture/Surface.h"
#include "engine/keyframes/Field.h"

using namespace engine;

namespace bake {
namespace {

/// Draws the glyphs of an installed font, white and unhinted.
class GlyphPainter {
public:
    // The surface is three sizes wide and high, which leaves a glyph one size of room to the left
    // of the pen and above the line. `_size` must stay declared before `_surface`, which is built
    // from it.
    explicit GlyphPainter(const Field& source)
        : _size(source["size"].integer(4, 512)), _surface(3 * _size, 3 * _size) {
        const std::string& family = source["family"].text();
        const bool isBold = source["bold"].boolean();
        cairo_t* context = _surface.context();
        cairo_select_font_face(context, family.c_str(), CAIRO_FONT_SLANT_NORMAL,
                               isBold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(context, _size);
        switchOffHinting();
        // Cairo puts another font in place of a missing one without an error, so the name of the
        // font really chosen is compared.
        if (installedFamily() != family)
            source["family"].fail("this font is not installed");
        cairo_font_extents(context, &_metrics);
    }

    int size() const { return _size; }
    int base() const { return toInt(std::round(_metrics.ascent)); }
    // The sum is rounded once: an ascent of 9.4 and a descent of 2.4 give 12, where rounding each
    // would give 11.
    int lineHeight() const { return toInt(std::round(_metrics.ascent + _metrics.descent)); }

    double advanceOf(const std::string& character) const {
        cairo_text_extents_t extents;
        cairo_text_extents(_surface.context(), character.c_str(), &extents);
        return extents.x_advance;
    }

    /// Its origin is the offset from the pen at the top of the line.
    Picture paint(const std::string& character) const {
        cairo_t* context = _surface.context();
        // Wipes the glyph before. The operator must then go back to OVER, or the fill would erase
        // instead of draw.
        cairo_set_operator(context, CAIRO_OPERATOR_CLEAR);
        cairo_paint(context);
        cairo_set_operator(context, CAIRO_OPERATOR_OVER);
        cairo_set_source_rgb(context, 1, 1, 1);
        // Puts the top of the line at y = size and the baseline `base()` below it. With size 20
        // and base 15 the baseline is at 35, and a cut box at x 21, y 24 has the origin (1, 4).
        cairo_move_to(context, _size, _size + base());
        cairo_text_path(context, character.c_str());
        cairo_fill(context);
        // A space leaves no ink, so a box at the pen and the top of the line stands in for it.
        TexelBox box = _surface.withRim(_surface.ink().value_or(TexelBox{_size, _size}));
        return {.name = character,
                .bitmap = _surface.cut(box),
                .origin = {static_cast<double>(box.x - _size), static_cast<double>(box.y - _size)}};
    }

private:
    void switchOffHinting() {
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        // Otherwise cairo would round advances and font extents to whole pixels by itself.
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_set_font_options(_surface.context(), options);
        // The context has taken its own copy of the options.
        cairo_font_options_destroy(options);
    }

    /// That of the font which stands in, when the one asked for is missing.
    std::string installedFamily() const {
        // Belongs to the context, so it is not destroyed here.
        cairo_scaled_font_t* font = cairo_get_scaled_font(_surface.context());
        FT_Face face = cairo_ft_scaled_font_lock_face(font);
        if (!face)
            return {};
        // Copied, because the face may be used only until it is unlocked.
        std::string family = face->family_name;
        cairo_ft_scaled_font_unlock_face(font);
        return family;
    }

    int _size;
    Surface _surface;
    cairo_font_extents_t _metrics{};
};

std::string describe(const GlyphPainter& painter, const AtlasPage& page) {
    std::string xml =
        fmt::format("<font>\n  <info size=\"{}\"/>\n  <common lineHeight=\"{}\" base=\"{}\"/>\n  <chars>\n",
                    painter.size(), painter.lineHeight(), painter.base());
    // The id is the character's code, so "A" gets 65. The offsets come from the picture's origin,
    // and the advance is rounded only here: 7.6 becomes 8.
    for (const auto& [glyph, x, y, right, bottom] : page.pieces) {
        xml += fmt::format(
            R"(    <char id="{}" x="{}" y="{}" width="{}" height="{}" xoffset="{}" yoffset="{}" xadvance="{}"/>)"
            "\n",
            int{glyph->name[0]}, x, y, glyph->bitmap.width, glyph->bitmap.height, glyph->origin.x,
            glyph->origin.y, std::round(painter.advanceOf(glyph->name)));
    }
    return xml + "  </chars>\n</font>\n";
}

}  // namespace

Job::Outputs bakeFont(const Job& job, Sources& sources) {
    const Json document = sources.readJson(job.source);
    const Field source(document);
    source.allowOnly({"family", "bold", "size", "characters"});
    const GlyphPainter painter(source);

    std::vector<Picture> glyphs;
    for (char character : std::string(source["characters"].text())) {
        // A byte of a UTF-8 letter fails one of the two tests whether char is signed or not. What
        // remains is one byte for each character, on which `describe` relies when it takes
        // `name[0]` as the id.
        if (character < ' ' || character > '~')
            source["characters"].fail("must be printable ASCII");
        glyphs.push_back(painter.paint(std::string(1, character)));
    }
    const AtlasPage page = AtlasPage::packOne(glyphs);
    const std::string base = "font/" + job.source.stem().string();
    return {{base + ".png", encodePng(page.paint())}, {base + ".fnt", toBytes(describe(painter, page))}};
}

}  // namespace bake
