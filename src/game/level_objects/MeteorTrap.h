#pragma once

#include "game/level_objects/BaseTrap.h"
#include "game/level_objects/DistanceTrigger.h"

namespace game {

/// Makes its entrance when the hero comes near, and hurts before that too.
class MeteorTrap : public BaseTrap {
public:
    static std::shared_ptr<engine::PhysicsObject> create(const ObjectSource& source);
    MeteorTrap(const ObjectSource& source, BatchSheetAnimPtr player);

    double getLeft() const override { return x(); }
    double getRight() const override { return x() + width(); }

private:
    void update(double seconds) override;
    void appear();

    BatchSheetAnimPtr _player;
    DistanceTrigger _trigger;
    engine::Subscription _completion;
};

}  // namespace game
