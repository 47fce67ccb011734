#pragma once

#include "engine/display/GpuTexture.h"

#include <GLES2/gl2.h>

namespace engine {

class GlWindow;

class GlTexture : public GpuTexture {
public:
    /// Leaves it bound and without texels. Throws `std::runtime_error` for a size that the GPU cannot hold.
    GlTexture(std::shared_ptr<GlWindow> window, int texelsAcross, int texelsDown);
    ~GlTexture() override;

    GLuint id() const { return _id; }
    void bind() const { glBindTexture(GL_TEXTURE_2D, _id); }
    /// Gives it RGBA texels; null leaves them undefined.
    void fill(const void* pixels);

private:
    std::shared_ptr<GlWindow> _window;
    GLuint _id = 0;
};

}  // namespace engine
