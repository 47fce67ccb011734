#pragma once

#include "engine/runtime/Json.h"
#include "engine/runtime/Loader.h"

namespace game {

/// Owns the values that `Record`s point into.
using JsonDocument = std::shared_ptr<const engine::Json>;

/// Reads and decodes a file of the package that holds one JSON object.
engine::Subscription loadJsonFile(std::string path, std::function<void(engine::Loaded<JsonDocument>)> done);

}  // namespace game
