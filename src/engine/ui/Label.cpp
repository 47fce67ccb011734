/*
 * Shows a text through an inner text field: the label works out format, limits and size, and hands
 * them to the field when it draws.
 */
#include "engine/ui/Label.h"

#include "engine/ui/Theme.h"

#include <limits>

namespace engine::ui {

Label::Label(std::string text, HAlign hAlign, VAlign vAlign)
    : _field(std::make_shared<TextField>(0, 0, std::move(text))), _hAlign(hAlign), _vAlign(vAlign) {
    touchable = false;
    Control::addChildAt(_field, 0);
}

void Label::setText(std::string_view text) {
    if (text == _field->text())
        return;
    _field->setText(text);
    invalidate();
}

TextFormat Label::format() const {
    TextFormat format = _format ? *_format : Theme::get().stock.label;
    format.hAlign = _hAlign;
    format.vAlign = _vAlign;
    return format;
}

void Label::shareFormat(std::shared_ptr<const TextFormat> format) {
    _format = std::move(format);
    invalidate();
}

Size Label::measureContent() {
    // A fixed width wins over the maximum. With neither, the limit is the largest double, so width
    // does not make the text wrap.
    const Length limit = fixedWidth() ? fixedWidth() : placement().maxWidth;
    return TextField::measureText(text(), format(), limit.value_or(std::numeric_limits<double>::max()));
}

void Label::draw() {
    _field->setFormat(format());
    _field->setBox(size());
}

void Label::render(Batcher& batcher, const DrawState& state) {
    // Nothing signals a change inside a shared format, so the colour is compared at each
    // rendering. Other changes to it wait for the next validation.
    if (_format && _format->color != _field->format().color)
        _field->setFormat(format());
    Control::render(batcher, state);
}

}  // namespace engine::ui
