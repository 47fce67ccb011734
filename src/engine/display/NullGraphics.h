#pragma once

#include "engine/display/Graphics.h"

namespace engine {

/// Draws nothing, for fast runs. Its textures have a size and no pixels, and its screen is black.
class NullGraphics : public Graphics {
public:
    explicit NullGraphics(Size screen) : _screen(screen) {}

    Size screenSize() const override { return _screen; }
    int liveTextures() const override;

    GpuTexturePtr upload(const Bitmap& bitmap) override;
    GpuTexturePtr upload(const CompressedPicture& picture) override;
    void patch(GpuTexture&, int, int, const Bitmap&) override {}

    void draw(const DrawList&, Color) override {}
    Bitmap readScreen() override;
    void present() override {}

private:
    GpuTexturePtr createTexture(int width, int height) const;

    Size _screen;
    std::shared_ptr<int> _liveTextures = std::make_shared<int>(0);
};

}  // namespace engine
