/*
 * Paints the items of a still in list order, later ones over earlier ones, and then the guides on
 * top if markers are on. Each item is drawn under its own cairo state, so its clip, matrix and
 * operator do not reach the next. Guides and captions are drawn in the target's coordinates, which
 * keeps their lines and letters the same size at every zoom.
 */
#include "bake/preview/StillPainter.h"

#include "engine/movie/Timeline.h"

using namespace engine;

namespace bake {
namespace {

constexpr unsigned MARKER_COLOR = 0xFF2BD1;
constexpr unsigned ORIGIN_COLOR = 0x00FF66;
constexpr double CAPTION_SIZE = 13;
/// A matrix flatter than this would put cairo into its error state.
constexpr double MIN_DETERMINANT = 1e-5;

}  // namespace

void StillPainter::paint(const Still& still, const Matrix& view) {
    for (const Still::Item& item : still.items)
        paintItem(item, view);
    if (_withMarkers)
        paintGuides(still, view);
}

void StillPainter::fill(const Rect& rect, unsigned color) {
    setColor(color);
    addRect(rect);
    cairo_fill(_context);
}

void StillPainter::caption(const std::string& text, Point baseline, unsigned color) {
    setColor(color);
    cairo_select_font_face(_context, "Roboto Condensed", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(_context, CAPTION_SIZE);
    cairo_move_to(_context, baseline.x, baseline.y);
    cairo_show_text(_context, text.c_str());
    // Showing text leaves a current point behind; clearing it lets the next shape start from an
    // empty path.
    cairo_new_path(_context);
}

void StillPainter::paintItem(const Still::Item& item, const Matrix& view) {
    const Matrix m = view * item.matrix;
    if (item.alpha <= 0 || std::abs(m.determinant()) < MIN_DETERMINANT)
        return;
    cairo_save(_context);
    if (item.clip) {
        // The clip is in the still's space, so it is mapped by `view` alone and set before the
        // item's matrix joins the context.
        addRect(item.clip->empty() ? Rect() : view.apply(*item.clip));
        cairo_clip(_context);
    }
    const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_transform(_context, &matrix);
    cairo_set_operator(_context, item.isAdditive ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
    if (item.picture)
        paintPicture(*item.picture, item.alpha);
    if (item.text)
        paintText(item);
    cairo_restore(_context);
}

void StillPainter::paintPicture(const Picture& picture, double alpha) {
    // The surface is made the first time a picture is seen and found by address afterwards, so
    // pictures must stay in place while the painter is in use.
    const Surface& surface = _surfaces.try_emplace(&picture, picture.bitmap).first->second;
    cairo_translate(_context, picture.origin.x, picture.origin.y);
    // From here one unit is one bitmap pixel, which is the unit of `frame`. With a scale of 2 and
    // a `frame.x` of -12, the bitmap starts 12 pixels, or 6 picture units, right of the origin.
    cairo_scale(_context, 1 / picture.scale, 1 / picture.scale);
    cairo_set_source_surface(_context, surface.pixels(), -picture.frame.x, -picture.frame.y);
    cairo_paint_with_alpha(_context, alpha);
}

/// A field that code fills in shows its name.
void StillPainter::paintText(const Still::Item& item) {
    const TimelineText& text = *item.text;
    const std::string& words = text.text.empty() ? item.name : text.text;
    cairo_select_font_face(_context, text.font == "Title" ? "Play" : "Roboto Condensed",
                           CAIRO_FONT_SLANT_NORMAL,
                           text.font == "AgencyRegular" ? CAIRO_FONT_WEIGHT_NORMAL : CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(_context, text.size);
    cairo_text_extents_t extents;
    cairo_text_extents(_context, words.c_str(), &extents);
    // The width left over is shared out by `align`: with 40 to spare, the values 0, 1 and 2 move
    // the text by 0, 20 and 40. The baseline sits a little below the centre so that the letters
    // straddle it.
    double spare = text.rect.width - extents.x_advance;
    cairo_move_to(_context, text.rect.x + spare * static_cast<int>(text.align) / 2,
                  text.rect.centre().y + text.size * 0.35);
    setColor(text.color, item.alpha);
    cairo_show_text(_context, words.c_str());
    cairo_new_path(_context);
}

void StillPainter::paintGuides(const Still& still, const Matrix& view) {
    cairo_set_line_width(_context, 1);
    for (const Still::Item& item : still.items) {
        if (item.picture)
            continue;
        Rect box = (view * item.matrix).apply(item.box);
        // `caption` also leaves the marker colour set and the path empty, and the stroke below
        // relies on both.
        caption(item.name, {box.x + 2, box.y + CAPTION_SIZE}, MARKER_COLOR);
        addRect(box);
        cairo_stroke(_context);
    }
    // The still's origin lands at the translation of `view`; two thin bars make a cross there.
    fill({view.tx - 5, view.ty - 0.5, 10, 1}, ORIGIN_COLOR);
    fill({view.tx - 0.5, view.ty - 5, 1, 10}, ORIGIN_COLOR);
}

void StillPainter::setColor(unsigned color, double alpha) {
    // Red is in the highest byte: 0xFF2BD1 gives 255, 43 and 209, each divided by 255.
    auto channel = [&](int shift) { return (color >> shift & 0xFF) / 255.0; };
    cairo_set_source_rgba(_context, channel(16), channel(8), channel(0), alpha);
}

void StillPainter::addRect(const Rect& rect) {
    cairo_rectangle(_context, rect.x, rect.y, rect.width, rect.height);
}

}  // namespace bake
