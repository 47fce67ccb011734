/*
 * Draws one SVG group with librsvg and trims the result to its ink. Rasteriser recolours the
 * markup once, then wraps it in a new root element for each drawing, because the visible part is
 * set by that root's viewBox. A group with a frame is drawn at exactly that rectangle; one without
 * is measured first and drawn with a growing margin until its ink fits. Failures are thrown as
 * SourceError with the group's place and name.
 */
#include "bake/picture/SvgGroup.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include "bake/picture/Surface.h"
#include "bake/source/SourceError.h"
#include "engine/keyframes/Field.h"

using namespace engine;

namespace bake {
namespace {

/// Room around the shapes' bounds for what those leave out, such as a blur. It grows while ink reaches it.
constexpr int FIRST_MARGIN = 8;
// With steps of four the margins are 8, 32, 128 and 512; at the last the picture is accepted even
// if ink touches the edge.
constexpr int LAST_MARGIN = 512;

// Replacements have the same length and the search moves past each one, so no colour is changed
// twice and a map can swap two colours.
std::string recolored(std::string svg, const std::map<unsigned, unsigned>& colors) {
    constexpr std::size_t LENGTH = 7;
    for (std::size_t at = svg.find('#'); at != svg.npos; at = svg.find('#', at + 1)) {
        std::optional<unsigned> color = parseColor(std::string_view(svg).substr(at, LENGTH));
        if (color && colors.contains(*color))
            svg.replace(at, LENGTH, fmt::format("#{:06X}", colors.at(*color)));
    }
    return svg;
}

class Rasteriser {
public:
    Rasteriser(const SvgGroup& group, const RasterStyle& style)
        : _group(group),
          _softEdges(style.softEdges),
          _markup(recolored(group.rootAttributes + ">" + group.content, style.recolor)) {}

    // The frame keeps its full size while the bitmap is trimmed: with 5 empty columns left of the
    // kept box, the frame starts at x = -5 in the bitmap. A drawing without ink gives an empty
    // box, which the rim turns into a single transparent texel.
    Picture framed(const Rect& frame) const {
        auto texels = [&](double length) { return std::max(1, toInt(std::round(length * _group.scale))); };
        Surface surface = draw({frame.x, frame.y}, texels(frame.width), texels(frame.height));
        TexelBox kept = surface.withRim(surface.ink().value_or(TexelBox()));
        return {_group.name,
                surface.cut(kept),
                {-kept.x, -kept.y, surface.box().width, surface.box().height},
                {frame.x, frame.y},
                _group.scale};
    }

    Picture fitted() const {
        const Rect shapes = shapeBounds();
        const double scale = _group.scale;
        for (int margin = FIRST_MARGIN;; margin *= 4) {
            // Rounding down to a whole texel keeps the drawing on the same grid at every margin.
            // With x = 3.3, scale 2 and margin 8, the corner is (6 - 8) / 2 = -1.
            Point corner{(std::floor(shapes.x * scale) - margin) / scale,
                         (std::floor(shapes.y * scale) - margin) / scale};
            Surface surface = draw(corner, toInt(shapes.width * scale + 2 * margin),
                                   toInt(shapes.height * scale + 2 * margin));
            std::optional<TexelBox> ink = surface.ink();
            if (!ink)
                fail("draws nothing; give it a data-frame if it is meant to be empty");
            TexelBox rimmed = surface.withRim(*ink);
            // A full rim adds two texels to each dimension. Less means that ink lies on the
            // surface's border and may be cut off, so a larger margin is tried.
            if (margin < LAST_MARGIN && (rimmed.width < ink->width + 2 || rimmed.height < ink->height + 2))
                continue;
            TexelBox kept = _softEdges ? rimmed : *ink;
            return {_group.name,
                    surface.cut(kept),
                    {0, 0, kept.width, kept.height},
                    corner + Point{kept.x / scale, kept.y / scale},
                    scale};
        }
    }

private:
    using Handle = std::unique_ptr<RsvgHandle, void (*)(gpointer)>;

    [[noreturn]] void fail(const std::string& cause) const {
        throw SourceError(_group.file, fmt::format("{}: \"{}\" {}", _group.place, _group.name, cause));
    }

    // Takes ownership of the error; the message is copied first because `fail` throws and nothing
    // after it would run.
    void check(GError* error) const {
        if (!error)
            return;
        std::string cause = error->message;
        g_error_free(error);
        fail("cannot be drawn: " + cause);
    }

    // The aspect ratio is not preserved, so the view fills the viewport exactly. The handle is
    // null on failure, and unique_ptr then skips the unref.
    Handle open(const Rect& view) const {
        std::string svg = fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
            R"(viewBox="{} {} {} {}" preserveAspectRatio="none"{}</svg>)",
            view.x, view.y, view.width, view.height, _markup);
        GError* error = nullptr;
        Handle handle(rsvg_handle_new_from_data(asBytes(svg).data(), svg.size(), &error), g_object_unref);
        check(error);
        return handle;
    }

    // View and viewport are both 1 x 1, so the measured rectangle comes back in drawing units.
    Rect shapeBounds() const {
        const RsvgRectangle viewport{0, 0, 1, 1};
        RsvgRectangle ink{}, logical{};
        GError* error = nullptr;
        rsvg_handle_get_geometry_for_layer(open({0, 0, 1, 1}).get(), nullptr, &viewport, &ink, &logical,
                                           &error);
        check(error);
        return {ink.x, ink.y, ink.width, ink.height};
    }

    // The view is derived from the whole texel size, not the requested length, to keep the scale
    // exact: 10.3 units at scale 2 round to 21 texels, which show 10.5 units. The size is checked
    // before the surface is allocated.
    Surface draw(Point corner, int width, int height) const {
        if (width > MAX_PICTURE_SIDE || height > MAX_PICTURE_SIDE)
            fail(fmt::format("would take {} x {} texels; give it a data-frame or a lower data-scale", width,
                             height));
        Surface surface(width, height);
        const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
        Handle handle = open({corner.x, corner.y, width / _group.scale, height / _group.scale});
        GError* error = nullptr;
        rsvg_handle_render_document(handle.get(), surface.context(), &viewport, &error);
        check(error);
        return surface;
    }

    const SvgGroup& _group;
    bool _softEdges;
    /// The document from the root's own attributes on.
    std::string _markup;
};

}  // namespace

Picture SvgGroup::rasterise(const RasterStyle& style) const {
    Rasteriser rasteriser(*this, style);
    return frame ? rasteriser.framed(*frame) : rasteriser.fitted();
}

}  // namespace bake
