/*
 * Packs letters from left to right into rows on a shared texture and remembers where they lie.
 * `add` has `makeRoom` settle the position, copies the bitmap there and moves on by its width.
 */
#include "engine/display/GlyphSheet.h"

#include "engine/codec/Bitmap.h"
#include "engine/display/Graphics.h"
#include "engine/display/Stage.h"

namespace engine {
namespace {

constexpr int FIRST_SIDE = 512;
constexpr int LARGEST_SIDE = 2048;
/// Transparent texels on each side of a letter, which smooth its edge when it is turned or scaled.
constexpr int MARGIN = 1;

}  // namespace

const Texture* GlyphSheet::find(Key key) const {
    const auto found = _glyphs.find(key);
    return found == _glyphs.end() ? nullptr : &found->second;
}

const Texture& GlyphSheet::add(Key key, const Bitmap& bitmap, Point offset) {
    const int width = bitmap.width + 2 * MARGIN;
    const int height = bitmap.height + 2 * MARGIN;
    makeRoom(width, height);
    // The bitmap goes inside the margin, while `region` includes it, so `ink` starts one texel
    // earlier to keep the letter in place.
    Stage::get().graphics().patch(*_texture, _x + MARGIN, _y + MARGIN, bitmap);

    const Rect region{1.0 * _x, 1.0 * _y, 1.0 * width, 1.0 * height};
    const Rect ink{offset.x - MARGIN, offset.y - MARGIN, region.width, region.height};
    _x += width;
    _rowHeight = std::max(_rowHeight, height);
    return _glyphs[key] = {_texture, region, ink.size(), ink};
}

void GlyphSheet::makeRoom(int width, int height) {
    if (_texture && _x + width > _texture->width) {
        _x = 0;
        _y += std::exchange(_rowHeight, 0);
    }
    if (_texture && _y + height <= _texture->height)
        return;
    // Sides run 512, 1024, 2048 and then stay at 2048. The new sheet is zeroed, hence transparent,
    // and old entries are dropped because their regions belong to the old texture.
    const int side = _texture ? std::min(2 * _texture->width, LARGEST_SIDE) : FIRST_SIDE;
    _texture = Stage::get().graphics().upload(Bitmap{side, side, Bytes(std::size_t{4} * side * side)});
    _glyphs.clear();
    _x = _y = _rowHeight = 0;
}

}  // namespace engine
