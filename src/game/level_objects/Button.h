/*
 * Declares a sensor that carries its own action, animation and statistics name, all fixed at
 * construction, and does its work on contact.
 */
#pragma once

#include "engine/framework/SensorObject.h"
#include "game/level_objects/Action.h"
#include "game/level_objects/LevelObject.h"

namespace game {

/// Applies its action when the hero touches it.
class Button : public LevelObject<engine::SensorObject> {
public:
    static std::shared_ptr<engine::PhysicsObject> create(const ObjectSource& source);
    Button(const ObjectSource& source, BatchSheetAnimPtr player);

private:
    void update(double seconds) override { _player->advanceTime(seconds); }
    void handleBeginContact(const engine::Contact& contact) override;

    std::string _taskName;
    int _weight;
    // Empty when the level entry yields no action; the press then changes only the button, sound
    // and statistics.
    std::optional<Action> _action;
    BatchSheetAnimPtr _player;
};

}  // namespace game
