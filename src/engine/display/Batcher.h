#pragma once

#include "engine/display/DrawList.h"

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
/// A quad joins an earlier call of its texture when it overlaps nothing that was drawn since.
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

    /// Starts a picture of `size` stage pixels, which is to fill `viewport`.
    void begin(Size size, const Rect& viewport);
    const DrawList& finish();
    /// Lets go of the picture's textures, and keeps its memory for the next.
    void reset();

    /// Pixels of the target per stage pixel.
    double pixelRatio() const { return _list.viewport.width / _list.size.width; }

private:
    struct PendingQuad {
        QuadVertices vertices;
        std::size_t call;
    };

    void addQuad(const GpuTexturePtr& texture, const Rect& texels, const Rect& target, const DrawState& state,
                 Color tint);
    std::size_t callFor(const GpuTexturePtr& texture, BlendMode blendMode, const Rect& area);

    DrawList _list;
    std::vector<PendingQuad> _pending;
    std::vector<Rect> _callAreas;  // the box around what each call covers
    std::vector<Rect> _clips;
};

}  // namespace engine
