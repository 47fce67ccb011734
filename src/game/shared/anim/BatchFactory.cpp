/*
 * Registers baked containers and skeletal packages with the armature factory, and keeps the sheet
 * stream that comes with a container. A container arrives as bytes, which are checked and unpacked
 * here, or already unpacked; both ways meet in `addContainer`. A skeletal package gives a rig and
 * an atlas but no stream. The streams lie in a map of their own, under the same base names as the
 * atlases.
 */
#include "game/shared/anim/BatchFactory.h"

#include "engine/codec/DecodeError.h"
#include "engine/runtime/Json.h"
#include "engine/runtime/Logger.h"
#include "game/shared/Assert.h"
#include "game/shared/anim/BatchContainer.h"

using namespace engine;

namespace game {
namespace {
constexpr Logger logger{"BatchFactory"};
}

bool BatchFactory::isButchData(ByteView bytes) {
    return BatchContainer::hasSign(bytes);
}

Bytes BatchFactory::compressData(ByteView sheetStream, const AtlasDescription& atlas, ByteView pictureFile) {
    return BatchContainer::pack(sheetStream, atlas, pictureFile);
}

// An empty argument, a missing sign and damaged contents end in three different exceptions. The
// sign is checked first because `unpack` expects a file that has it.
void BatchFactory::parseOptimizedData(ByteView bytes, const std::string& baseName) {
    if (bytes.empty() || baseName.empty())
        throw std::invalid_argument("A container needs its bytes and its name");
    if (!isButchData(bytes)) {
        logger.error("decompressSwfData : unsupported file format");
        throw AssertionError("unsupported file format");
    }
    addContainer(baseName, BatchContainer::unpack(bytes));
}

// A name already in use is replaced. Its old stream waits in a map node until the atlas is
// accepted and goes back if `addAtlas` throws `DataError`. Without an old stream the node is
// empty, and inserting it does nothing.
void BatchFactory::addContainer(const std::string& baseName, BatchContainer container) {
    // The stream goes in first, so that those who listen to `completed` find it.
    auto earlier = _sheetStreams.extract(baseName);
    _sheetStreams.emplace(baseName, std::move(container.sheetStream));
    try {
        addAtlas(baseName, container.atlas, container.picture);
    } catch (const DataError&) {
        _sheetStreams.erase(baseName);
        _sheetStreams.insert(std::move(earlier));
        throw DecodeError(BatchContainer::DATA_ERROR);
    }
}

void BatchFactory::addPackage(const std::string& name, const RigPackage& package, const Bitmap& picture) {
    addRig(name, package.rig);
    addAtlas(name, package.atlas, picture);
}

RigPackage BatchFactory::parseDataForConvert(ByteView packageFile, const std::string& name) {
    RigPackage package = RigPackage::unpack(packageFile);
    addPackage(name.empty() ? package.name : name, package, decodePicture(package.picture));
    return package;
}

// The pointer leads into the map. Adding other names leaves it valid; replacing this one or
// calling `dispose` does not.
const Bytes* BatchFactory::getButch(std::string_view baseName) const {
    const auto found = _sheetStreams.find(baseName);
    return found == _sheetStreams.end() ? nullptr : &found->second;
}

TexturePtr BatchFactory::createDisplay(std::string_view atlasName, std::string_view textureName) const {
    const TextureAtlas* atlas = getAtlas(atlasName);
    return atlas ? atlas->getTexture(textureName) : nullptr;
}

void BatchFactory::dispose() {
    _sheetStreams.clear();
    ArmatureFactory::dispose();
}

}  // namespace game
