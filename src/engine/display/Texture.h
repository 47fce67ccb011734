#pragma once

#include "engine/runtime/Geometry.h"

#include <memory>
#include <string>

namespace engine {

struct Bitmap;
struct CompressedPicture;
class GpuTexture;
struct Texture;

using TexturePtr = std::shared_ptr<const Texture>;

/// A picture on the GPU, or a piece of one. The GPU's memory goes with the last piece.
struct Texture {
    /// `scale` is texels per stage pixel.
    static TexturePtr fromBitmap(const Bitmap& bitmap, double scale = 1);
    static TexturePtr fromCompressed(const CompressedPicture& picture, double scale = 1);
    static TexturePtr fromGpu(std::shared_ptr<GpuTexture> gpu, double scale = 1);

    /// A piece's texels within the whole picture. Throws `DataError`, naming `piece`, when it sticks out.
    Rect regionOf(const Rect& texels, const std::string& piece) const;

    double width() const { return size.width; }
    double height() const { return size.height; }

    std::shared_ptr<GpuTexture> gpu;
    Rect region;          ///< in texels
    Size size;            ///< in stage pixels, with the margin that was trimmed off
    Rect ink;             ///< where within `size` the region is drawn
    std::string name;     ///< within its atlas
    std::string caption;  ///< the words, of a rendered text
};

}  // namespace engine
