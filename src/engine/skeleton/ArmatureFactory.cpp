/*
 * Takes a skeletal package apart, and keeps rigs and atlases in two maps from which armatures are
 * built. A rig and its atlas are tied only by sharing a name and may be added in either order,
 * since nothing pairs them until `buildArmature` looks both up.
 */
#include "engine/skeleton/ArmatureFactory.h"

#include "engine/keyframes/AnimationPackage.h"
#include "engine/keyframes/Field.h"
#include "engine/skeleton/RigData.h"

namespace engine {

RigPackage RigPackage::unpack(ByteView file) {
    AnimationPackage package = AnimationPackage::unpack(file);
    auto rig = std::make_shared<const RigData>(Field(package.description));
    AnimationPackage::Page& page = package.pages.front();
    if (page.isCompressed)
        throw DataError("the atlas page is in blocks for the GPU, where a rig takes a PNG");
    // Checked here so that a missing piece shows when the package is unpacked, not first when an
    // armature is built.
    for (const Part& part : rig->parts()) {
        if (std::ranges::count(page.atlas.pieces, part.name, &AtlasDescription::Piece::name) == 0)
            throw DataError("the atlas lacks the part \"" + part.name + "\"");
    }
    return {rig->name(), rig, std::move(page.atlas), std::move(page.picture)};
}

ArmatureFactory::~ArmatureFactory() = default;

void ArmatureFactory::addRig(const std::string& name, std::shared_ptr<const RigData> rig) {
    _rigs.insert_or_assign(name, std::move(rig));
}

void ArmatureFactory::addAtlas(const std::string& name, const AtlasDescription& description,
                               const Bitmap& picture) {
    _atlases.insert_or_assign(name, TextureAtlas(Texture::fromBitmap(picture), description, textureScale));
    completed.emit();
}

// The pointer leads into the map: it outlasts the adding of other atlases, sees a replacement
// under its own name, and dangles after `dispose`.
const TextureAtlas* ArmatureFactory::getAtlas(std::string_view name) const {
    auto found = _atlases.find(name);
    return found == _atlases.end() ? nullptr : &found->second;
}

ArmaturePtr ArmatureFactory::buildArmature(std::string_view name) {
    auto rig = _rigs.find(name);
    const TextureAtlas* atlas = getAtlas(name);
    if (rig == _rigs.end() || !atlas)
        return nullptr;
    // Virtual, so a subclass can supply its own kind of armature before the bones go in.
    ArmaturePtr armature = generateArmature();
    armature->build(rig->second, *atlas);
    return armature;
}

void ArmatureFactory::dispose() {
    _rigs.clear();
    _atlases.clear();
}

ArmaturePtr ArmatureFactory::generateArmature() {
    return std::make_shared<Armature>(std::make_shared<Sprite>());
}

}  // namespace engine
