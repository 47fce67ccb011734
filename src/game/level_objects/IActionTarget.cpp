/*
 * Tells whether an action id is the single supported one, and reports others itself, so callers
 * just skip them.
 */
#include "game/level_objects/IActionTarget.h"

#include "engine/runtime/Logger.h"

namespace game {

using namespace engine;

namespace {
constexpr Logger logger{"Trap"};
}

bool IActionTarget::isDeactivate(std::string_view actionId) {
    if (actionId != DEACTIVATE)
        logger.error("Trap doesn't support action type {0}", actionId);
    return actionId == DEACTIVATE;
}

}  // namespace game
