#pragma once

#include <memory>
#include <optional>

#include <cairo.h>

#include "bake/picture/Picture.h"

namespace bake {

/// Pixels that cairo draws into; transparent at first.
class Surface {
public:
    Surface(int width, int height);
    explicit Surface(const engine::Bitmap& bitmap);

    cairo_t* context() const { return _context.get(); }
    cairo_surface_t* pixels() const { return cairo_get_target(context()); }
    TexelBox box() const { return {0, 0, _width, _height}; }

    /// The box around all that is not transparent.
    std::optional<TexelBox> ink() const;
    /// `box` grown by a texel on each side where there is room. A rim of transparent texels lets an edge
    /// fade out smoothly when it is turned or scaled.
    TexelBox withRim(TexelBox box) const;
    engine::Bitmap cut(TexelBox box) const;

private:
    std::uint32_t* row(int y) const;

    std::unique_ptr<cairo_t, void (*)(cairo_t*)> _context;
    int _width;
    int _height;
};

}  // namespace bake
