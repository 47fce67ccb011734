/*
 * Draws, measures and describes one optional texture; when it is null, nothing is drawn, there are
 * no bounds, and the visible text is empty.
 */
#include "engine/display/Image.h"

#include "engine/display/Batcher.h"

namespace engine {

void Image::render(Batcher& batcher, const DrawState& state) {
    if (_texture)
        batcher.drawTexture(*_texture, state, color);
}

std::optional<Rect> Image::measure(const Matrix& toTarget) const {
    if (!_texture)
        return std::nullopt;
    return toTarget.apply(Rect{0, 0, _texture->width(), _texture->height()});
}

std::string Image::visibleText() const {
    return _texture ? _texture->caption : std::string();
}

}  // namespace engine
