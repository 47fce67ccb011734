/*
 * Opens the game's local store and writes single values to it; opening passes a failure on, while
 * writing turns it into false.
 */
#include "game/core/GameStore.h"

#include "engine/runtime/Logger.h"
#include "engine/runtime/Runtime.h"

namespace game {

using namespace engine;

namespace {
constexpr Logger logger{"GameStore"};
constexpr const char* STORE_NAME = "Brakko2D";
}  // namespace

LocalStore& openGameStore() {
    try {
        return Runtime::get().store(STORE_NAME);
    } catch (const FileError&) {
        logger.error("Failed to load shared object {0}", STORE_NAME);
        throw;
    }
}

bool writeGameStore(const std::string& key, const Json& value) {
    try {
        // A failed open is logged twice: there with the store's name, here with the key.
        LocalStore& store = openGameStore();
        store.set(key, value);
        store.flush();
        return true;
    } catch (const FileError& error) {
        logger.error("Failed to save {0}: {1}", key, error.what());
        return false;
    }
}

}  // namespace game
