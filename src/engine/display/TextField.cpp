#include "engine/display/TextField.h"

#include "engine/display/Font.h"

namespace engine {

TextField::TextField(double width, double height, std::string text, TextFormat format)
    : _box{width, height}, _text(std::move(text)), _format(std::move(format)) {}

void TextField::setText(std::string_view text) {
    if (text == _text)
        return;
    _text = text;
    _font = nullptr;
}

void TextField::setFormat(const TextFormat& format) {
    if (format == _format)
        return;
    _format = format;
    _font = nullptr;
}

void TextField::setBox(Size box) {
    if (box == _box)
        return;
    _box = box;
    _font = nullptr;
}

Size TextField::measureText(std::string_view text, const TextFormat& format, double maxWidth) {
    TextLayout layout;
    layout.flow(text, *Font::of(format), format, maxWidth);
    return layout.extent;
}

void TextField::render(Batcher& batcher, const DrawState& state) {
    if (!_font) {
        _font = Font::of(_format);
        _layout.fit(_text, *_font, _format, _box);
    }
    _font->draw(batcher, _layout, state, _format.color);
}

std::optional<Rect> TextField::measure(const Matrix& toTarget) const {
    return toTarget.apply(Rect{0, 0, _box.width, _box.height});
}

}  // namespace engine
