#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/Texture.h"

namespace engine {

/// Shows a texture at its own size; without one it shows nothing.
class Image : public DisplayObject {
public:
    explicit Image(TexturePtr texture = nullptr) : _texture(std::move(texture)) {}

    const TexturePtr& texture() const { return _texture; }
    void setTexture(TexturePtr texture) { _texture = std::move(texture); }

    void render(Batcher& batcher, const DrawState& state) override;
    std::optional<Rect> measure(const Matrix& toTarget) const override;
    std::string visibleText() const override;

    Color color = WHITE;  ///< multiplies the texture

private:
    TexturePtr _texture;
};

}  // namespace engine
