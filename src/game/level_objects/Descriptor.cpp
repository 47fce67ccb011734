/*
 * Each construction allocates a fresh z, so only copies of a descriptor share it, not two
 * descriptors built from the same entry.
 */
#include "game/level_objects/Descriptor.h"

#include <nlohmann/json.hpp>

namespace game {

using namespace engine;

Descriptor::Descriptor(std::shared_ptr<const Json> entry, int z)
    : _entry(std::move(entry)), _z(std::make_shared<int>(z)) {}

Descriptor::Descriptor(const Json& entry, int z) : Descriptor(std::make_shared<const Json>(entry), z) {}

Record Descriptor::record() const {
    return *_entry;
}

}  // namespace game
