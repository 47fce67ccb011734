#pragma once

#include "engine/display/Texture.h"

#include <map>

namespace engine {

/// The rasterised letters of one face, in rows on one texture so that texts share a draw call. When it is
/// full it forgets them all and starts a new texture.
class GlyphSheet {
public:
    using Key = std::pair<char32_t, int>;  ///< character and pixel size

    /// What these two return is measured in texels, and valid until the next `add`.
    const Texture* find(Key key) const;
    const Texture& add(Key key, const Bitmap& bitmap, Point offset);

private:
    void makeRoom(int width, int height);

    std::shared_ptr<GpuTexture> _texture;
    std::map<Key, Texture> _glyphs;
    int _x = 0;
    int _y = 0;
    int _rowHeight = 0;
};

}  // namespace engine
