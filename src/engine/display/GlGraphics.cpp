/*
 * Carries out the engine's graphics work with OpenGL ES: it uploads and patches textures, has the
 * renderer draw finished lists, reads the screen back and presents it. The window is shared with
 * the renderer and with each texture made here. Uploads throw when GL reports an error, while
 * present turns a lost device into a failure of the whole runtime.
 */
#include "engine/display/GlGraphics.h"

#include "engine/display/Dxt.h"
#include "engine/display/GlRenderer.h"
#include "engine/display/GlWindow.h"
#include "engine/runtime/Runtime.h"

#include <GLES2/gl2ext.h>

namespace engine {
namespace {

void checkUpload() {
    // GL keeps an error until it is asked for, so the question follows directly on the upload that
    // it concerns.
    if (const GLenum error = glGetError(); error != GL_NO_ERROR)
        throw std::runtime_error("the GPU refuses the picture (GL error " + std::to_string(error) + ")");
}

}  // namespace

GlGraphics::GlGraphics(const WindowOptions& options)
    : _window(std::make_shared<GlWindow>(options)), _renderer(std::make_unique<GlRenderer>(_window)) {}

GlGraphics::~GlGraphics() = default;

void GlGraphics::setIcon(const Bitmap& icon) {
    _window->setIcon(icon);
}

Size GlGraphics::screenSize() const {
    return _window->size();
}

int GlGraphics::liveTextures() const {
    return _window->liveTextures;
}

GpuTexturePtr GlGraphics::upload(const Bitmap& bitmap) {
    auto texture = std::make_shared<GlTexture>(_window, bitmap.width, bitmap.height);
    texture->fill(bitmap.pixels.data());
    checkUpload();
    return texture;
}

GpuTexturePtr GlGraphics::upload(const CompressedPicture& picture) {
    // Without the extension the blocks are unpacked on the CPU and take the path for plain
    // bitmaps, at four bytes a texel instead of one for DXT5 or half for DXT1.
    if (!_window->supports("GL_EXT_texture_compression_s3tc"))
        return upload(decompress(picture));
    const GLenum format = picture.format == CompressedPicture::Format::Dxt1
                              ? GL_COMPRESSED_RGBA_S3TC_DXT1_EXT
                              : GL_COMPRESSED_RGBA_S3TC_DXT5_EXT;
    auto texture = std::make_shared<GlTexture>(_window, picture.width, picture.height);
    // GL fills whichever texture is bound at this moment, so nothing that binds another may come
    // between the creation and this call.
    glCompressedTexImage2D(GL_TEXTURE_2D, 0, format, picture.width, picture.height, 0,
                           static_cast<GLsizei>(picture.blocks.size()), picture.blocks.data());
    checkUpload();
    return texture;
}

void GlGraphics::patch(GpuTexture& texture, int x, int y, const Bitmap& bitmap) {
    // The cast is unchecked: the texture must be a GlTexture, as both uploads return. The patch
    // has to lie within it, since GL rejects a region that reaches over the edge.
    static_cast<GlTexture&>(texture).bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

void GlGraphics::draw(const DrawList& list, Color background) {
    _renderer->drawToScreen(list, screenSize(), background);
}

Bitmap GlGraphics::readScreen() {
    const Size size = screenSize();
    Bitmap bitmap{toInt(size.width), toInt(size.height)};
    const std::ptrdiff_t rowSize = std::ptrdiff_t{4} * bitmap.width;
    // The rows are packed without gaps; four bytes a texel also meet GL's default row alignment of
    // four.
    bitmap.pixels.resize(rowSize * bitmap.height);
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());

    // GL delivers the bottom row first, so rows are swapped in pairs from the outside in. With a
    // height of 5, rows 0 and 4 and rows 1 and 3 change places, and the middle one stays.
    for (int y = 0; y < bitmap.height / 2; ++y) {
        const auto row = bitmap.pixels.begin() + y * rowSize;
        std::swap_ranges(row, row + rowSize, bitmap.pixels.end() - (y + 1) * rowSize);
    }
    // What the framebuffer holds as alpha has no meaning for a picture of the screen, so every
    // texel is made opaque.
    for (std::size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4)
        bitmap.pixels[alpha] = 255;
    return bitmap;
}

void GlGraphics::present() {
    _window->swap();
    const GLenum error = glGetError();
    // Only these two errors end in a failure; any other that is read here is dropped and drawing
    // goes on.
    if (error == GL_CONTEXT_LOST_KHR || error == GL_OUT_OF_MEMORY)
        Runtime::get().fail("The graphics device was lost or has run out of memory.");
}

}  // namespace engine
