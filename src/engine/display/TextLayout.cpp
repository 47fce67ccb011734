#include "engine/display/TextLayout.h"

#include "engine/display/Font.h"
#include "engine/display/TextFormat.h"

#include <bit>
#include <limits>

namespace engine {
namespace {

/// A text must fit the box that it was measured for, whatever rounding did in between.
constexpr double TOLERANCE = 1e-6;

/// Takes the first character off a text that is not empty. A malformed one reads as a question mark.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return '?';
    char32_t code = lead & (0x7F >> length);
    for (int index = 1; index < length; ++index) {
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return '?';
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

}  // namespace

void TextLayout::flow(std::string_view text, const Font& font, const TextFormat& format, double maxWidth) {
    wrap(text, font, format.size, format.letterSpacing, maxWidth);
    align(format, extent);
}

void TextLayout::flowEvenly(std::string_view text, const Font& font, const TextFormat& format,
                            double maxWidth, int maxLines) {
    int lines = lineCount(text, font, format, maxWidth);
    if (lines > maxLines)
        lines = std::max(lineCount(text, font, format, std::numeric_limits<double>::infinity()), maxLines);
    // Lines only grow in number as the width narrows, so halving finds the narrowest width that keeps them.
    constexpr double PRECISION = 0.25;
    double wide = extent.width;
    double narrow = 0;
    if (lines > 1) {
        while (wide - narrow > PRECISION) {
            const double middle = (narrow + wide) / 2;
            (lineCount(text, font, format, middle) <= lines ? wide : narrow) = middle;
        }
    }
    wrap(text, font, format.size, format.letterSpacing, wide);
    align(format, extent);
}

void TextLayout::fit(std::string_view text, const Font& font, const TextFormat& format, Size box) {
    constexpr double STEP = 0.96, SMALLEST = 0.1;
    for (double shrink = 1; shrink > SMALLEST; shrink *= STEP) {
        wrap(text, font, format.size * shrink, format.letterSpacing * shrink, box.width);
        // The room that a line keeps for accents and for its neighbours may stick out.
        const double inkHeight = extent.height - std::max(font.lineHeight() - 1, 0.0) * fontSize;
        if (extent.width <= box.width + TOLERANCE && inkHeight <= box.height + TOLERANCE)
            break;
    }
    align(format, box);
}

void TextLayout::wrap(std::string_view text, const Font& font, double size, double spacing, double maxWidth) {
    const double lineHeight = font.lineHeight() * size;
    letters.clear();
    _lines.assign(1, {0, 0});
    Point pen;
    char32_t previous = ' ';
    Line beforeWord{0, 0};  // where the current word starts, and the line's width without it

    while (!text.empty()) {
        const char32_t code = takeCharacter(text);
        if (code == '\n' || (code == '\r' && !text.starts_with('\n'))) {
            _lines.push_back({letters.size(), 0});
            pen = {0, pen.y + lineHeight};
        } else if (code == ' ' || code == '\t') {
            pen.x += font.advance(' ') * size + spacing;
        } else if (code > ' ') {
            if (previous <= ' ')
                beforeWord = {letters.size(), _lines.back().width};
            else
                pen.x += font.kerning(previous, code) * size;
            letters.push_back({code, pen});
            pen.x += font.advance(code) * size;

            if (pen.x > maxWidth + TOLERANCE && beforeWord.firstLetter > _lines.back().firstLetter) {
                const Point shift{-letters[beforeWord.firstLetter].position.x, lineHeight};
                for (std::size_t index = beforeWord.firstLetter; index < letters.size(); ++index)
                    letters[index].position = letters[index].position + shift;
                pen = pen + shift;
                _lines.back().width = beforeWord.width;
                _lines.push_back({beforeWord.firstLetter, 0});
            }
            _lines.back().width = pen.x;
            pen.x += spacing;
        }
        previous = code;
    }

    fontSize = size;
    extent = {0, pen.y + lineHeight};
    for (const Line& line : _lines)
        extent.width = std::max(extent.width, line.width);
}

int TextLayout::lineCount(std::string_view text, const Font& font, const TextFormat& format,
                          double maxWidth) {
    wrap(text, font, format.size, format.letterSpacing, maxWidth);
    return static_cast<int>(_lines.size());
}

void TextLayout::align(const TextFormat& format, Size box) {
    const double top = (box.height - extent.height) * leadingShare(format.vAlign);
    std::size_t end = letters.size();
    for (auto line = _lines.rbegin(); line != _lines.rend(); ++line) {
        const Point shift{(box.width - line->width) * leadingShare(format.hAlign), top};
        for (; end > line->firstLetter; --end)
            letters[end - 1].position = letters[end - 1].position + shift;
    }
}

}  // namespace engine
