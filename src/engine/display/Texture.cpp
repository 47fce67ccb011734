#include "engine/display/Texture.h"

#include "engine/display/Graphics.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Json.h"

namespace engine {

TexturePtr Texture::fromBitmap(const Bitmap& bitmap, double scale) {
    return fromGpu(Stage::get().graphics().upload(bitmap), scale);
}

TexturePtr Texture::fromCompressed(const CompressedPicture& picture, double scale) {
    return fromGpu(Stage::get().graphics().upload(picture), scale);
}

TexturePtr Texture::fromGpu(GpuTexturePtr gpu, double scale) {
    const Rect region{0, 0, static_cast<double>(gpu->width), static_cast<double>(gpu->height)};
    const Rect ink{0, 0, region.width / scale, region.height / scale};
    return std::make_shared<Texture>(Texture{std::move(gpu), region, ink.size(), ink});
}

Rect Texture::regionOf(const Rect& texels, const std::string& piece) const {
    if (!(texels.x >= 0 && texels.y >= 0 && texels.right() <= region.width &&
          texels.bottom() <= region.height))
        throw DataError(piece + " lies outside the picture");
    return {region.x + texels.x, region.y + texels.y, texels.width, texels.height};
}

}  // namespace engine
