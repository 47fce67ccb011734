#pragma once

#include "engine/runtime/Geometry.h"

#include <string_view>
#include <vector>

namespace engine {

class Font;
struct TextFormat;

/// Where each letter of a UTF-8 text goes. Laying out again reuses the memory.
struct TextLayout {
    struct Letter {
        char32_t code;
        Point position;  ///< of the pen, at the top of the line
    };

    /// At the format's size, in a box just as large as the text. A word longer than `maxWidth` stays whole.
    void flow(std::string_view text, const Font& font, const TextFormat& format, double maxWidth);
    /// As `flow`, in as few lines as `maxWidth` allows and all of them about as wide. Where that takes more
    /// than `maxLines`, it takes that many and is wider than `maxWidth`, as narrow as they allow.
    void flowEvenly(std::string_view text, const Font& font, const TextFormat& format, double maxWidth,
                    int maxLines);
    /// Aligned in `box`, and as much smaller than the format's size as it takes to fit.
    void fit(std::string_view text, const Font& font, const TextFormat& format, Size box);

    std::vector<Letter> letters;  ///< without blanks
    double fontSize = 0;
    Size extent;

private:
    struct Line {
        std::size_t firstLetter;
        double width;
    };

    void wrap(std::string_view text, const Font& font, double size, double spacing, double maxWidth);
    int lineCount(std::string_view text, const Font& font, const TextFormat& format, double maxWidth);
    void align(const TextFormat& format, Size box);

    std::vector<Line> _lines;
};

}  // namespace engine
