#pragma once

#include "engine/display/Color.h"
#include "engine/display/GpuTexture.h"
#include "engine/runtime/Geometry.h"

namespace engine {

struct Bitmap;
struct CompressedPicture;
struct DrawList;

/// What the display list asks of the GPU. Back ends: `GlGraphics`, `NullGraphics`.
class Graphics {
public:
    virtual ~Graphics() = default;

    /// In pixels; it changes when the player resizes the window.
    virtual Size screenSize() const = 0;
    virtual int liveTextures() const = 0;

    /// Both throw `std::runtime_error` for a picture that the GPU cannot hold.
    virtual GpuTexturePtr upload(const Bitmap& bitmap) = 0;
    virtual GpuTexturePtr upload(const CompressedPicture& picture) = 0;
    /// Overwrites the texels of an uncompressed texture from (`x`, `y`) on.
    virtual void patch(GpuTexture& texture, int x, int y, const Bitmap& bitmap) = 0;

    /// Replaces the screen's next picture: `background` within the viewport, black around it, then the list.
    virtual void draw(const DrawList& list, Color background) = 0;
    /// What `draw` left, before it is presented.
    virtual Bitmap readScreen() = 0;
    virtual void present() = 0;
};

}  // namespace engine
