/*
 * Sets up a small engine runtime for the length of one call, has the game's own code parse the
 * package and export its animation, and packs the resulting sheet with the package's atlas and
 * picture.
 */
#include "bake/jobs/ContainerWriter.h"

#include <mutex>

#include "engine/display/NullGraphics.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/VirtualPlatform.h"
#include "game/shared/anim/BatchFactory.h"
#include "game/shared/anim/BatchSheet.h"

using namespace engine;

namespace bake {

Bytes writeContainer(ByteView skeletalPackage, int fps) {
    static std::mutex oneScopeAtATime;
    // Locals go in reverse order: the factory before the singletons, those before the platform
    // that the runtime was given, and the lock last. The next thread thus enters only when this
    // scope has closed.
    const std::scoped_lock lock(oneScopeAtATime);
    VirtualPlatform platform;
    const Singletons scope;
    Singletons::create<Runtime>(platform, Runtime::Options());
    Stage::create(std::make_unique<NullGraphics>(Size{1, 1}));

    game::BatchFactory factory;
    // Must come before `getArmature`, which asks the factory for the armature by the name found
    // here.
    const RigPackage package = factory.parseDataForConvert(skeletalPackage);
    Bytes sheet;
    game::BatchSheet::exportBatchSheet(sheet, *factory.getArmature(package.name), fps);
    return game::BatchFactory::compressData(sheet, package.atlas, package.picture);
}

}  // namespace bake
