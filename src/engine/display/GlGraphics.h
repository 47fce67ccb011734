#pragma once

#include "engine/display/Graphics.h"

#include <string>

namespace engine {

class GlRenderer;
class GlWindow;

struct WindowOptions {
    std::string title;
    Size size{1280, 720};
    bool offscreen = false;  ///< draws into memory, and needs no display
};

/// A resizable window, drawn with OpenGL ES 2. Losing the context ends the program through `Runtime::fail`.
class GlGraphics : public Graphics {
public:
    /// Throws `std::runtime_error` with the cause when there is no display or no GL.
    explicit GlGraphics(const WindowOptions& options);
    ~GlGraphics() override;

    void setIcon(const Bitmap& icon);

    Size screenSize() const override;
    int liveTextures() const override;

    GpuTexturePtr upload(const Bitmap& bitmap) override;
    GpuTexturePtr upload(const CompressedPicture& picture) override;
    void patch(GpuTexture& texture, int x, int y, const Bitmap& bitmap) override;

    void draw(const DrawList& list, Color background) override;
    Bitmap readScreen() override;
    void present() override;

private:
    std::shared_ptr<GlWindow> _window;  // every texture shares it, so that the context goes last
    std::unique_ptr<GlRenderer> _renderer;
};

}  // namespace engine
