/*
 * Owns one GL texture name and counts it in the shared window's `liveTextures`. Sharing the window
 * keeps the context alive until the destructor has deleted the name.
 */
#include "engine/display/GlTexture.h"

#include "engine/display/GlWindow.h"

#include <fmt/core.h>

#include <stdexcept>

namespace engine {

GlTexture::GlTexture(std::shared_ptr<GlWindow> window, int texelsAcross, int texelsDown)
    : GpuTexture(texelsAcross, texelsDown), _window(std::move(window)) {
    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    // Checked before a name is made or counted, because a constructor that throws runs no
    // destructor.
    if (width > limit || height > limit)
        throw std::runtime_error(fmt::format(
            "a picture of {} x {} is too large for this GPU, whose limit is {}", width, height, limit));

    glGenTextures(1, &_id);
    bind();
    // GL's default filter needs mipmaps, while `fill` supplies level 0 alone. ES 2 also demands
    // clamping for sizes that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    ++_window->liveTextures;
}

GlTexture::~GlTexture() {
    glDeleteTextures(1, &_id);
    --_window->liveTextures;
}

void GlTexture::fill(const void* pixels) {
    bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

}  // namespace engine
