#pragma once

#include "engine/display/Image.h"
#include "engine/ui/Control.h"

namespace engine::ui {

/// A texture as a control: at its own size, or as large as fits the size that it is given, undistorted and
/// centred. Without a texture it shows nothing.
class Picture : public Control {
public:
    explicit Picture(TexturePtr texture = nullptr);

    const TexturePtr& texture() const { return _image->texture(); }
    void setTexture(TexturePtr texture);

protected:
    Size measureContent() override;
    void draw() override;

private:
    Size naturalSize() const;

    std::shared_ptr<Image> _image;
};

}  // namespace engine::ui
