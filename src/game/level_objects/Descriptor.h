#pragma once

#include "engine/runtime/Record.h"

#include <memory>

namespace game {

/// One entry of a level's "objects". Copies share the entry, so the level sees an object raise its `z`.
class Descriptor {
public:
    Descriptor(std::shared_ptr<const engine::Json> entry, int z);
    /// Takes a copy of the entry.
    explicit Descriptor(const engine::Json& entry, int z = 0);

    engine::Record record() const;
    /// The order of drawing among the level's objects.
    int z() const { return *_z; }
    void setZ(int z) { *_z = z; }

private:
    std::shared_ptr<const engine::Json> _entry;
    std::shared_ptr<int> _z;
};

}  // namespace game
