/*
 * Wraps a cairo ARGB32 image, reached through its drawing context, and converts it to and from the
 * red, green, blue, alpha byte order of a Bitmap. Colours stay premultiplied both ways. A caller
 * draws through context(), asks ink() for the used area, may widen that with withRim(), and hands
 * the box to cut(). Both ink() and cut() flush first, so that drawing cairo still holds back is in
 * memory before it is read.
 */
#include "bake/picture/Surface.h"

#include <algorithm>
#include <stdexcept>

using namespace engine;

namespace bake {
namespace {

/// Where red, green, blue and alpha lie in one of cairo's pixels.
constexpr int CHANNEL_SHIFTS[] = {16, 8, 0, 24};

// The context keeps its own reference to the surface, so the creator's is dropped at once. Cairo
// returns error objects instead of null, and a failed surface passes its state on to the context,
// so the constructor's one status check covers both calls.
cairo_t* createContext(int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* context = cairo_create(surface);
    cairo_surface_destroy(surface);
    return context;
}

}  // namespace

Surface::Surface(int width, int height)
    : _context(createContext(width, height), cairo_destroy), _width(width), _height(height) {
    if (cairo_status(context()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot make a picture of " + std::to_string(width) + " x " +
                                 std::to_string(height));
}

Surface::Surface(const Bitmap& bitmap) : Surface(bitmap.width, bitmap.height) {
    const std::uint8_t* channel = bitmap.pixels.data();
    for (int y = 0; y < _height; ++y) {
        for (std::uint32_t& pixel : std::span(row(y), _width)) {
            for (int shift : CHANNEL_SHIFTS)
                pixel |= std::uint32_t{*channel++} << shift;
        }
    }
    cairo_surface_mark_dirty(pixels());
}

std::uint32_t* Surface::row(int y) const {
    // The stride counts bytes and may exceed four times the width, so it is added before the cast.
    std::ptrdiff_t stride = cairo_image_surface_get_stride(pixels());
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(pixels()) + y * stride);
}

// `end`, `right` and `bottom` are exclusive: ink in columns 3 to 5 gives first 3, end 6 and a
// width of 3.
std::optional<TexelBox> Surface::ink() const {
    cairo_surface_flush(pixels());
    int left = _width, right = 0, top = _height, bottom = 0;
    for (int y = 0; y < _height; ++y) {
        const std::uint32_t* line = row(y);
        int first = 0, end = _width;
        while (first < end && line[first] == 0)
            ++first;
        while (first < end && line[end - 1] == 0)
            --end;
        if (first == end)
            continue;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    if (bottom == 0)
        return std::nullopt;
    return TexelBox{left, top, right - left, bottom - top};
}

// A side on the surface's border does not grow; Rasteriser::fitted takes that as a sign that ink
// touches the edge.
TexelBox Surface::withRim(TexelBox box) const {
    int left = std::max(box.x - 1, 0);
    int top = std::max(box.y - 1, 0);
    return {left, top, std::min(box.x + box.width + 1, _width) - left,
            std::min(box.y + box.height + 1, _height) - top};
}

Bitmap Surface::cut(TexelBox box) const {
    cairo_surface_flush(pixels());
    Bitmap bitmap{box.width, box.height, Bytes(std::size_t{4} * box.width * box.height)};
    std::uint8_t* channel = bitmap.pixels.data();
    for (int y = box.y; y < box.y + box.height; ++y) {
        for (std::uint32_t pixel : std::span(row(y) + box.x, box.width)) {
            for (int shift : CHANNEL_SHIFTS)
                *channel++ = static_cast<std::uint8_t>(pixel >> shift);
        }
    }
    return bitmap;
}

}  // namespace bake
