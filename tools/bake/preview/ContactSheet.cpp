/*
 * Lays out captioned stills in rows and paints them onto one bitmap. Adding a still only computes
 * its window, zoom and place; the drawing is left to paint(), when the sheet's final size is
 * known. `_pen` holds the right end of the current row and its top, while `_size` covers all cells
 * so far and tells where the next row starts. The options are held by reference and must outlive
 * the sheet.
 */
#include "bake/preview/ContactSheet.h"

#include "bake/preview/StillPainter.h"

using namespace engine;

namespace bake {
namespace {

constexpr double SHEET_WIDTH = 2000;
constexpr double GAP = 4;
constexpr double MARGIN = 4;  // stage pixels around a still
constexpr double CAPTION_HEIGHT = 18;
constexpr double CAPTION_LETTER_WIDTH = 6;
constexpr double MAX_ZOOM = 2;
constexpr unsigned SHEET_COLOR = 0x20242C;
constexpr unsigned CAPTION_COLOR = 0xFFFFFF;

// Without bounds the window surrounds the origin. The margin makes it at least 8 wide, so
// fittingZoom does not divide by zero.
Rect windowAround(const std::optional<Rect>& bounds) {
    Rect box = bounds.value_or(Rect());
    return Rect::between(std::floor(box.x) - MARGIN, std::floor(box.y) - MARGIN,
                         std::ceil(box.right()) + MARGIN, std::ceil(box.bottom()) + MARGIN);
}

/// As large as lets `count` windows share a row, but no smaller than on the stage unless one alone is too
/// wide.
double fittingZoom(const Rect& window, std::size_t count) {
    // The 1 allows for rounding a cell's width up. For 8 cells, each gets 2000 / 8 - 4 - 1 = 245
    // texels: a window of 96 could take 2.55 and is held to 2, one of 400 is raised to 1. A window
    // of 4000 falls to 1995 / 4000, about 0.5, to fit the sheet.
    auto zoomFor = [&](double cells) { return (SHEET_WIDTH / cells - GAP - 1) / window.width; };
    return std::min(std::clamp(zoomFor(static_cast<double>(count)), 1.0, MAX_ZOOM), zoomFor(1));
}

}  // namespace

void ContactSheet::addStrip(std::vector<Still> stills) {
    std::optional<Rect> all;
    for (const Still& still : stills) {
        if (std::optional<Rect> bounds = still.bounds(_options.markers))
            all = all ? all->united(*bounds) : *bounds;
    }
    Rect window = windowAround(all);
    // Counting at least two stills keeps a strip of one from being zoomed to the full width.
    double zoom = _options.zoom.value_or(fittingZoom(window, std::max<std::size_t>(stills.size(), 2)));
    breakRow();
    for (Still& still : stills)
        addCell(std::move(still), window, zoom, 0);
}

void ContactSheet::addSingle(Still still) {
    constexpr std::size_t LARGE_PER_ROW = 8;
    Rect window = windowAround(still.bounds(_options.markers));
    // Measured before the still is moved away.
    double captionWidth = CAPTION_LETTER_WIDTH * static_cast<double>(still.caption.size());
    addCell(std::move(still), window, _options.zoom.value_or(fittingZoom(window, LARGE_PER_ROW)),
            captionWidth);
}

void ContactSheet::addCell(Still still, const Rect& window, double zoom, double minWidth) {
    Size size{std::ceil(std::max(window.width * zoom, minWidth)), std::ceil(window.height * zoom)};
    // A cell wider than the sheet still gets placed, alone at the start of a row, and widens the
    // sheet.
    if (_pen.x + size.width + GAP > SHEET_WIDTH)
        breakRow();
    Rect place{_pen.x + GAP, _pen.y + CAPTION_HEIGHT, size.width, size.height};
    _cells.push_back({std::move(still), window, zoom, place});
    _pen.x = place.right();
    _size = {std::max(_size.width, place.right()), std::max(_size.height, place.bottom())};
}

// The next row starts below the lowest cell so far. Breaking twice in a row adds no empty row,
// since `_size` changes only with a cell.
void ContactSheet::breakRow() {
    _pen = {0, _size.height};
}

Bitmap ContactSheet::paint() const {
    const Rect whole{0, 0, _size.width + GAP, _size.height + GAP};
    Surface surface(toInt(whole.width), toInt(whole.height));
    StillPainter painter(surface, _options.markers);
    painter.fill(whole, SHEET_COLOR);
    for (const Cell& cell : _cells) {
        const Point corner{cell.place.x, cell.place.y};
        // The bar reaches right past the cell, so it covers what an earlier caption in the row has
        // spilled over its own cell.
        painter.fill({corner.x - GAP, corner.y - CAPTION_HEIGHT, whole.width, CAPTION_HEIGHT}, SHEET_COLOR);
        painter.caption(cell.still.caption, corner - Point{0, GAP}, CAPTION_COLOR);
        painter.fill(cell.place, _options.background);
        painter.paint(cell.still,
                      Matrix::compose(corner, {cell.zoom, cell.zoom}, 0, {cell.window.x, cell.window.y}));
    }
    return surface.cut(surface.box());
}

}  // namespace bake
