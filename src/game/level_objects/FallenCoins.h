/*
 * Declares a falling pickup whose body is moved by physics until it is collected, and by its exit
 * afterwards.
 */
#pragma once

#include "game/level_objects/LevelObject.h"
#include "game/level_objects/PickupExit.h"

namespace game {

/// A pickup that falls until it rests on a platform.
class FallenCoins : public LevelObject<engine::PhysicsObject> {
public:
    static std::shared_ptr<engine::PhysicsObject> create(const ObjectSource& source);
    FallenCoins(const ObjectSource& source, BatchSheetAnimPtr player);

private:
    void update(double seconds) override;
    void handleBeginContact(const engine::Contact& contact) override;
    bool handlePreContact(const engine::Contact& contact) const override;

    std::string _taskName;
    // Set by the hero's first touch and not reset, so the pickup counts once.
    bool _collected = false;
    BatchSheetAnimPtr _player;
    // Updated from the start, but started only on collection.
    PickupExit _exit;
};

}  // namespace game
