#pragma once

#include "engine/runtime/Json.h"
#include "engine/runtime/LocalStore.h"

#include <string>

namespace game {

/// The local store that holds the profile and the settings. A failure is logged and thrown as `FileError`.
engine::LocalStore& openGameStore();

/// Replaces the value of a key and writes the store. Returns false, with the cause logged, when that fails.
bool writeGameStore(const std::string& key, const engine::Json& value);

}  // namespace game
