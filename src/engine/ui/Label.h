#pragma once

#include "engine/display/TextField.h"
#include "engine/ui/Control.h"

namespace engine::ui {

/// A text. It wraps at a width that is fixed or bounded, and shrinks to fit a fixed height. It takes no
/// touches.
class Label : public Control {
public:
    explicit Label(std::string text = {}, HAlign hAlign = HAlign::Left, VAlign vAlign = VAlign::Top);

    const std::string& text() const { return _field->text(); }
    void setText(std::string_view text);

    /// The theme's stock format unless one is set, aligned as the label is.
    TextFormat format() const;
    void setFormat(const TextFormat& format) { shareFormat(std::make_shared<TextFormat>(format)); }
    /// A colour that is changed in `format` later shows in every label that shares it.
    void shareFormat(std::shared_ptr<const TextFormat> format);

    void render(Batcher& batcher, const DrawState& state) override;

protected:
    Size measureContent() override;
    void draw() override;

private:
    std::shared_ptr<TextField> _field;
    std::shared_ptr<const TextFormat> _format;
    HAlign _hAlign;
    VAlign _vAlign;
};

}  // namespace engine::ui
