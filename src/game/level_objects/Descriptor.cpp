#include "game/level_objects/Descriptor.h"

#include <nlohmann/json.hpp>

namespace game {

using namespace engine;

Descriptor::Descriptor(const Json& entry, int z)
    : _entry(std::make_shared<Json>(entry)), _z(std::make_shared<int>(z)) {}

Record Descriptor::record() const {
    return *_entry;
}

}  // namespace game
