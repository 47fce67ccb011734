#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/TextFormat.h"
#include "engine/display/TextLayout.h"

namespace engine {

/// UTF-8 text in a box. It wraps at blanks and line breaks, and shrinks until it fits: nothing is cut off.
class TextField : public DisplayObject {
public:
    TextField(double width, double height, std::string text = {}, TextFormat format = {});

    const std::string& text() const { return _text; }
    /// The text that it already has costs nothing.
    void setText(std::string_view text);
    const TextFormat& format() const { return _format; }
    void setFormat(const TextFormat& format);
    void setBox(Size box);

    /// The room that a text takes at its full size, wrapped at `maxWidth`.
    static Size measureText(std::string_view text, const TextFormat& format, double maxWidth = 1e9);

    void render(Batcher& batcher, const DrawState& state) override;
    std::optional<Rect> measure(const Matrix& toTarget) const override;
    std::string visibleText() const override { return _text; }

private:
    Size _box;
    std::string _text;
    TextFormat _format;
    std::shared_ptr<const Font> _font;  // null while the layout is out of date
    TextLayout _layout;
};

}  // namespace engine
