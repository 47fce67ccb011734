#pragma once

#include "engine/codec/Bitmap.h"
#include "engine/display/TextureAtlas.h"
#include "engine/skeleton/Armature.h"

namespace engine {

class RigData;

/// A skeletal package, taken apart but for its picture.
struct RigPackage {
    /// Throws `DecodeError` or `DataError`. Workers may call it.
    static RigPackage unpack(ByteView file);

    std::string name;
    std::shared_ptr<const RigData> rig;
    AtlasDescription atlas;
    Bytes picture;  ///< as a file, for `decodePicture`
};

/// Keeps rigs and their atlases by name, and builds armatures of them.
class ArmatureFactory {
public:
    virtual ~ArmatureFactory();

    void addRig(const std::string& name, std::shared_ptr<const RigData> rig);
    /// Uploads the picture at the present `textureScale`, then emits `completed`. Throws `DataError`.
    void addAtlas(const std::string& name, const AtlasDescription& description, const Bitmap& picture);
    /// Null when there is none.
    const TextureAtlas* getAtlas(std::string_view name) const;

    /// In the pose of rest, from the rig and the atlas of that name; null when either is missing.
    /// Throws `DataError` when the atlas lacks a part.
    ArmaturePtr buildArmature(std::string_view name);

    /// Forgets all rigs and atlases. Armatures keep what they use.
    virtual void dispose();

    /// Multiplies the scale that an atlas records.
    double textureScale = 1;
    Signal<> completed;

protected:
    /// The object that `buildArmature` fills with bones.
    virtual ArmaturePtr generateArmature();

private:
    std::map<std::string, std::shared_ptr<const RigData>, std::less<>> _rigs;
    std::map<std::string, TextureAtlas, std::less<>> _atlases;
};

}  // namespace engine
