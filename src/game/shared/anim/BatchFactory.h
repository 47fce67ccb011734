#pragma once

#include "engine/skeleton/ArmatureFactory.h"

namespace game {

struct BatchContainer;

/// An armature factory that also takes baked containers, and keeps their atlases and sheet streams by base
/// name.
class BatchFactory : public engine::ArmatureFactory {
public:
    /// Whether the bytes begin as a container does.
    static bool isButchData(engine::ByteView bytes);
    /// Writes a container.
    static engine::Bytes compressData(engine::ByteView sheetStream, const engine::AtlasDescription& atlas,
                                      engine::ByteView pictureFile);

    /// Reads a container and registers it; a damaged one throws "Data error!" and registers nothing.
    void parseOptimizedData(engine::ByteView bytes, const std::string& baseName);
    /// Its second half, for a container that a worker has unpacked.
    void addContainer(const std::string& baseName, BatchContainer container);
    /// Registers a skeletal package whose picture has been decoded. Throws `DataError`.
    void addPackage(const std::string& name, const engine::RigPackage& package,
                    const engine::Bitmap& picture);
    /// Registers a skeletal package, by default under its own name, and returns the parts that `compressData`
    /// takes.
    engine::RigPackage parseDataForConvert(engine::ByteView packageFile, const std::string& name = {});

    /// The stored sheet stream; null when there is none.
    const engine::Bytes* getButch(std::string_view baseName) const;
    /// Null when the atlas or the piece is missing.
    engine::TexturePtr createDisplay(std::string_view atlasName, std::string_view textureName) const;
    /// Null when there is no such rig.
    virtual engine::ArmaturePtr getArmature(std::string_view name) { return buildArmature(name); }

    void dispose() override;

private:
    std::map<std::string, engine::Bytes, std::less<>> _sheetStreams;
};

}  // namespace game
