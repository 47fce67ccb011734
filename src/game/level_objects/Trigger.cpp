/*
 * Gives a trigger a fully transparent red picture as large as its body; raising `alpha` would make
 * the area visible.
 */
#include "game/level_objects/Trigger.h"

#include "engine/display/Quad.h"

namespace game {

using namespace engine;

Trigger::Trigger(const ObjectSource& source) : LevelObject(source) {
    auto area = std::make_shared<Quad>(width(), height(), 0xFF0000);
    area->alpha = 0;
    show(std::move(area));
}

}  // namespace game
