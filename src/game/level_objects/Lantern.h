#pragma once

#include "engine/framework/SensorObject.h"
#include "game/level_objects/LevelObject.h"

namespace game {

/// Lights up as the hero passes. Its lamp stands in the background, behind the floor.
class Lantern : public LevelObject<engine::SensorObject> {
public:
    static std::shared_ptr<engine::PhysicsObject> create(const ObjectSource& source);
    Lantern(const ObjectSource& source, BatchSheetAnimPtr player, const engine::Rect& bounds);

    /// For the background's floor decoration layer.
    const BatchSheetAnimPtr& armature() const { return _player; }

    double getLeft() const override { return x() + _lampOffset.x; }
    double getRight() const override { return getLeft() + _lampWidth; }
    void shiftBy(engine::Point delta) override;

private:
    void update(double seconds) override;
    void handleBeginContact(const engine::Contact& contact) override;
    void placeLamp();

    std::string _taskName;
    BatchSheetAnimPtr _player;
    engine::Point _lampOffset;  // from the body's centre to the player's origin
    double _lampWidth;
    engine::Subscription _completion;
};

}  // namespace game
