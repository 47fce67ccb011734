#pragma once

#include "engine/runtime/Schema.h"

#include <string>
#include <vector>

namespace game::contract {

/// Where an entry's "x" and "y" are measured: in cells from the start of the level and above the bottom
/// of the stage, or, in a macro, in pixels from the macro's anchor, "y" downwards.
enum class Place { CELLS, OFFSET };

/// A type of level object, as the object factory knows it, with the keys that its entries and its presets
/// may hold. A key that both may hold is the entry's when it has it, else the preset's.
struct ObjectType {
    std::string name;
    /// Of an entry, besides "type" and "preset"; "x" and "y" in cells.
    std::vector<engine::Schema::Key> entryKeys;
    std::vector<engine::Schema::Key> presetKeys;
    /// What the preset's keys must say of each other.
    engine::Schema::Rule presetRule;
};

/// Every type of level object, in the factory's order.
const std::vector<ObjectType>& objectTypes();
const ObjectType* findObjectType(const std::string& name);

/// An entry of a level's "objects", of a module's or of a macro's: one of the object types, or in a
/// level a macro's anchor.
engine::Schema entry(Place place);

/// The least stage is 9 cells high, and the floor's top lies one cell above its bottom: what lies
/// between the two, the hero can reach.
constexpr double FLOOR_CELLS = 1;
constexpr double LEAST_STAGE_CELLS = 9;
/// Far beyond any level, and well within what the placement can reckon with: only a slip gets there.
constexpr double MOST_CELLS = 1e5;

}  // namespace game::contract
