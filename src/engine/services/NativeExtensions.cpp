/*
 * Finds a factory by its identifier and makes a new context with it, which the caller owns.
 */
#include "engine/services/NativeExtensions.h"

#include "engine/runtime/Singletons.h"

namespace engine {

NativeExtensions& NativeExtensions::get() {
    return Singletons::get<NativeExtensions>();
}

std::unique_ptr<ExtensionContext> NativeExtensions::createContext(std::string_view id) const {
    const auto found = _factories.find(id);
    // Calling an empty `std::function` would throw.
    return found != _factories.end() && found->second ? found->second() : nullptr;
}

}  // namespace engine
