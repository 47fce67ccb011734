#pragma once

#include "engine/display/DrawList.h"
#include "engine/display/GlTexture.h"

namespace engine {

/// Turns draw lists into GL calls. Its shader and buffers stay bound, and go with the context.
class GlRenderer {
public:
    explicit GlRenderer(std::shared_ptr<GlWindow> window);

    void drawToScreen(const DrawList& list, Size screen, Color background);

private:
    /// `toPixels` maps the stage to the target, whose rows GL counts from the bottom.
    void draw(const DrawList& list, const Matrix& toPixels, Size target);

    GlTexture _white;
    GLint _projection = 0;
};

}  // namespace engine
