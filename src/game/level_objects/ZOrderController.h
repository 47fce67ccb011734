#pragma once

#include "game/level_objects/Descriptor.h"

namespace game {

/// An object's hold on its place in the level's order of drawing.
class ZOrderController {
public:
    static constexpr int Z_ORDER_TRAP = 1000;
    static constexpr int Z_ORDER_RABBITS = 2000;

    explicit ZOrderController(Descriptor descriptor) : _descriptor(std::move(descriptor)) {}

    void changeZ(int dz) { _descriptor.setZ(_descriptor.z() + dz); }

private:
    Descriptor _descriptor;
};

}  // namespace game
