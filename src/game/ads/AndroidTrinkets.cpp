/*
 * Opens Android system pages by passing a function name to the context of a native extension.
 */
#include "game/ads/AndroidTrinkets.h"

#include "engine/runtime/Logger.h"

#include <stdexcept>

using namespace engine;

namespace game {

namespace {
constexpr Logger logger{"AndroidTrinkets"};
}

AndroidTrinkets::AndroidTrinkets() : _context(NativeExtensions::get().createContext(EXTENSION_ID)) {
    logger.info("android implementation");
    // An object without a context never comes into being, so `call` needs no check.
    if (!_context)
        throw std::runtime_error("Failed to create extension");
}

void AndroidTrinkets::call(std::string_view function) {
    logger.info("android implementation");
    _context->call(function);
}

}  // namespace game
