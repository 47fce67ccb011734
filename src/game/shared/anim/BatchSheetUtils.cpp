/*
 * Makes a player for a sheet in the registry, found by the armature name that `AnimLoader` derives
 * from a path or name.
 */
#include "game/shared/anim/BatchSheetUtils.h"

#include "engine/runtime/Logger.h"
#include "game/shared/AnimLoader.h"
#include "game/shared/Assert.h"
#include "game/shared/anim/BatchSheetBuilder.h"

using namespace engine;

namespace game {
namespace {
constexpr Logger logger{"BatchSheetUtils"};
}

BatchSheetAnimPtr BatchSheetUtils::createBatchSheetAnim(std::string_view pathOrName) {
    assertThat(!pathOrName.empty());
    const std::string_view name = AnimLoader::getArmatureName(pathOrName);
    const BatchSheetBuilder* registry = BatchSheetBuilder::getInst();
    // A registry not yet created is treated like an unknown sheet: the error is logged and the
    // caller gets null.
    auto sheet = registry ? registry->getBatchSheet(name) : nullptr;
    if (!sheet) {
        logger.error("Failed to find batchsheet: {0}", name);
        return nullptr;
    }
    return std::make_shared<BatchSheetAnim>(std::move(sheet));
}

}  // namespace game
