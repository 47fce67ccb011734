/*
 * Stands in for a GPU by keeping the sizes and the number of textures, but no pixels. Both uploads
 * go through `createTexture`, which does the counting.
 */
#include "engine/display/NullGraphics.h"

#include "engine/codec/Bitmap.h"
#include "engine/codec/CompressedPicture.h"
#include "engine/display/DrawList.h"

namespace engine {

int NullGraphics::liveTextures() const {
    return *_liveTextures;
}

GpuTexturePtr NullGraphics::upload(const Bitmap& bitmap) {
    return createTexture(bitmap.width, bitmap.height);
}

GpuTexturePtr NullGraphics::upload(const CompressedPicture& picture) {
    return createTexture(picture.width, picture.height);
}

Bitmap NullGraphics::readScreen() {
    Bitmap bitmap{toInt(_screen.width), toInt(_screen.height)};
    bitmap.pixels.resize(std::size_t{4} * bitmap.width * bitmap.height);
    // The other channels stay 0 from `resize`, so this makes opaque black.
    for (std::size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4)
        bitmap.pixels[alpha] = 255;
    return bitmap;
}

GpuTexturePtr NullGraphics::createTexture(int width, int height) const {
    ++*_liveTextures;
    // The deleter holds its own share of the counter, so a texture may be released after the
    // `NullGraphics` is gone.
    return {new GpuTexture(width, height), [live = _liveTextures](const GpuTexture* texture) {
                --*live;
                delete texture;
            }};
}

}  // namespace engine
