#pragma once

#include "engine/display/Color.h"
#include "engine/runtime/Geometry.h"

namespace engine {

struct Texture;

/// What an object's ancestors and its own properties add up to when it is drawn.
struct DrawState {
    Matrix matrix;  ///< from the object's space to the stage
    double alpha = 1;
    BlendMode blendMode = BlendMode::Normal;

    DrawState child(const Matrix& childMatrix, double childAlpha, BlendMode childMode) const {
        return {matrix * childMatrix, alpha * childAlpha,
                childMode == BlendMode::Auto ? blendMode : childMode};
    }
};

/// Gathers quads into as few draw calls as their order allows, and drops those that cannot be seen.
class Batcher {
public:
    /// The texture at its own size, its top left corner at the origin.
    void drawTexture(const Texture& texture, const DrawState& state, Color tint = WHITE);
    /// The part `source` of the texture (in its stage pixels), stretched over `target`.
    void drawTexture(const Texture& texture, const Rect& source, const Rect& target, const DrawState& state,
                     Color tint = WHITE);
    void drawRect(const Rect& rect, const DrawState& state, Color color);

    /// Until the matching `popClip` nothing is drawn outside this rectangle of the stage.
    void pushClip(const Rect& stageRect);
    void popClip();
    /// Ends the current draw call.
    void finishBatch();
};

}  // namespace engine
