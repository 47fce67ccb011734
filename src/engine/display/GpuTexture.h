#pragma once

#include <memory>

namespace engine {

/// A whole picture in a back end's memory. It may outlive the `Graphics` that made it.
class GpuTexture {
public:
    GpuTexture(int texelsAcross, int texelsDown) : width(texelsAcross), height(texelsDown) {}
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;
    virtual ~GpuTexture() = default;

    const int width;
    const int height;
};

using GpuTexturePtr = std::shared_ptr<GpuTexture>;

}  // namespace engine
