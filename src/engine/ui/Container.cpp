/*
 * Sets the children in one row or column when a line is given, and otherwise leaves measuring and
 * drawing to the anchor layout. Measuring settles the children against whatever sizes are fixed;
 * drawing settles them again with the final size and walks a pen along the line to place them.
 */
#include "engine/ui/Container.h"

#include "engine/ui/AnchorLayout.h"

namespace engine::ui {

void Container::setLine(const Line& line, bool isColumn) {
    _line = line;
    _isColumn = isColumn;
    invalidate();
}

Size Container::settleLine(Length width, Length height) {
    const auto inner = [this](Length length) {
        return length ? Length(*length - 2 * _line->padding) : length;
    };
    // Without children this is 0 gaps, not -1. Three children 20 high with a gap of 10 make a
    // column 20 + 60 = 80 long.
    double along = _line->gap * std::max(numChildren() - 1, 0);
    double across = 0;
    // Validating a child can run handlers that add or remove children here, so the loop goes over
    // a copy.
    for (const DisplayObjectPtr& child : std::vector(children())) {
        const Size size =
            _isColumn ? settledSize(*child, inner(width), {}) : settledSize(*child, {}, inner(height));
        along += _isColumn ? size.height : size.width;
        across = std::max(across, _isColumn ? size.width : size.height);
    }
    return _isColumn ? Size{across, along} : Size{along, across};
}

Size Container::measureContent() {
    if (!_line)
        return Control::measureContent();
    const Size line = settleLine(fixedWidth(), fixedHeight());
    return {line.width + 2 * _line->padding, line.height + 2 * _line->padding};
}

void Container::draw() {
    if (!_line)
        return Control::draw();
    const double padding = _line->padding;
    const auto aligned = [&](Size size) {
        return Point{padding + (width() - 2 * padding - size.width) * leadingShare(_line->hAlign),
                     padding + (height() - 2 * padding - size.height) * leadingShare(_line->vAlign)};
    };
    Point pen = aligned(settleLine(width(), height()));
    for (const DisplayObjectPtr& child : children()) {
        const Size size{child->width(), child->height()};
        child->setPosition(_isColumn ? Point{aligned(size).x, pen.y} : Point{pen.x, aligned(size).y});
        pen = pen + Point{size.width + _line->gap, size.height + _line->gap};
    }
}

}  // namespace engine::ui
