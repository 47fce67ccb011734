/*
 * Measures by the texture's proportions and, when drawing, scales the image evenly to fit and
 * centres it.
 */
#include "engine/ui/Picture.h"

namespace engine::ui {

Picture::Picture(TexturePtr texture) : _image(std::make_shared<Image>(std::move(texture))) {
    Control::addChildAt(_image, 0);
}

void Picture::setTexture(TexturePtr texture) {
    if (texture == _image->texture())
        return;
    _image->setTexture(std::move(texture));
    invalidate();
}

Size Picture::naturalSize() const {
    return texture() ? texture()->size : Size{};
}

Size Picture::measureContent() {
    const Size natural = naturalSize();
    if (natural.width <= 0 || natural.height <= 0)
        return {};
    // A 400 by 200 texture with a fixed height of 100 wants a width of 200; a maximum of 150 cuts
    // that to 150, and the measured height is 75.
    const double wanted = fixedHeight() ? *fixedHeight() * natural.width / natural.height : natural.width;
    const double width = fixedWidth().value_or(std::min(wanted, placement().maxWidth.value_or(wanted)));
    return {width, width * natural.height / natural.width};
}

void Picture::draw() {
    const Size natural = naturalSize();
    if (natural.width <= 0 || natural.height <= 0)
        return;
    // The smaller ratio lets both sides fit: 400 by 200 in 300 by 300 is scaled by 0.75 and lies
    // 75 down.
    const double scale = std::min(width() / natural.width, height() / natural.height);
    _image->setScale(scale);
    _image->setPosition({(width() - natural.width * scale) / 2, (height() - natural.height * scale) / 2});
}

}  // namespace engine::ui
