/*
 * Builds looks as closures that draw into a given size, and shares each closure among the copies
 * of its skin. The sliced looks and the plain picture all go through `sliced`, which cuts the
 * texture into a grid of three by three once and fits that grid to the size at each draw. They
 * differ only in the centre they pass and in how the fixed ends are scaled.
 */
#include "engine/ui/Skin.h"

#include "engine/display/Batcher.h"

namespace engine::ui {
namespace {

/// The borders of three slices along one axis.
using Cuts = std::array<double, 4>;

/// Ends that do not fit are squeezed.
Cuts stretch(const Cuts& source, double length, double scale) {
    // With cuts {0, 10, 30, 40} at scale 1, a length of 100 gives {0, 10, 90, 100}. A length of 15
    // is too short for both ends, so the scale drops to 0.75 and the middle vanishes: {0, 7.5,
    // 7.5, 15}.
    const double first = source[1];
    const double last = source[3] - source[2];
    if ((first + last) * scale > length)
        scale = length / (first + last);
    return {0, first * scale, length - last * scale, length};
}

Cuts cutsOf(double from, double to, double length) {
    return {0, std::clamp(from, 0.0, length), std::clamp(to, 0.0, length), length};
}

}  // namespace

Skin::Skin(Size naturalSize, Draw draw)
    : _naturalSize(naturalSize), _draw(std::make_shared<Draw>(std::move(draw))) {}

Skin Skin::fill(Color color, double alpha, Size naturalSize) {
    return {
        naturalSize, [color, alpha](Batcher& batcher, const DrawState& state, Size size) {
            batcher.drawRect({0, 0, size.width, size.height}, state.child({}, alpha, BlendMode::Auto), color);
        }};
}

Skin Skin::picture(const TexturePtr& texture, double scale) {
    // The centre is the whole texture, so the ends have no size and the middle cell fills
    // everything.
    return texture ? nineSlice(texture, {0, 0, texture->width(), texture->height()}, scale) : Skin();
}

Skin Skin::threeSlice(const TexturePtr& texture, double left, double middle, double scale) {
    const double height = texture ? texture->height() : 0;
    // The centre spans the full height, so only the left and right ends are fixed. A texture 20
    // high drawn 40 high doubles them: an end of 10 becomes 20 wide. Without a texture the height
    // is 0, but `sliced` returns before the division can run.
    return sliced(texture, {left, 0, middle, height}, scale,
                  [height](Size size) { return size.height / height; });
}

Skin Skin::uprightThreeSlice(const TexturePtr& texture, double top, double middle, double scale) {
    const double width = texture ? texture->width() : 0;
    return sliced(texture, {0, top, width, middle}, scale, [width](Size size) { return size.width / width; });
}

Skin Skin::nineSlice(const TexturePtr& texture, const Rect& centre, double scale) {
    return sliced(texture, centre, scale, [scale](Size) { return scale; });
}

Skin Skin::sliced(const TexturePtr& texture, const Rect& centre, double scale,
                  std::function<double(Size)> cornerScale) {
    if (!texture)
        return {};
    const Cuts columns = cutsOf(centre.x, centre.right(), texture->width());
    const Cuts rows = cutsOf(centre.y, centre.bottom(), texture->height());
    // The closure copies the texture pointer and the cuts, so it needs nothing of the caller's
    // once this returns.
    auto draw = [=, cornerScale = std::move(cornerScale)](Batcher& batcher, const DrawState& state,
                                                          Size size) {
        const Cuts xs = stretch(columns, size.width, cornerScale(size));
        const Cuts ys = stretch(rows, size.height, cornerScale(size));
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                batcher.drawTexture(*texture, Rect::between(columns[x], rows[y], columns[x + 1], rows[y + 1]),
                                    Rect::between(xs[x], ys[y], xs[x + 1], ys[y + 1]), state);
    };
    return {{texture->width() * scale, texture->height() * scale}, std::move(draw)};
}

Skin Skin::object(const DisplayObjectPtr& object) {
    return {{object->width(), object->height()}, [object](Batcher& batcher, const DrawState& state, Size) {
                // With no parent to apply them, the object's own matrix, alpha and blend mode are
                // applied here.
                object->render(batcher, state.child(object->matrix(), object->alpha, object->blendMode));
            }};
}

void Skin::draw(Batcher& batcher, const DrawState& state, Size size) const {
    // A positive length also keeps `stretch` from dividing by zero when both ends are empty.
    if (_draw && size.width > 0 && size.height > 0)
        (*_draw)(batcher, state, size);
}

}  // namespace engine::ui
