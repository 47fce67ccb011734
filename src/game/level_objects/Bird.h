#pragma once

#include "game/level_objects/DistanceTrigger.h"
#include "game/level_objects/IActionTarget.h"
#include "game/level_objects/IDamageable.h"
#include "game/level_objects/LevelObject.h"

namespace game {

/// A hazard on its perch, until it is shot or the hero comes near enough to scare it off.
class Bird : public LevelObject<engine::PhysicsObject>, public IDamageable, public IActionTarget {
public:
    static std::shared_ptr<engine::PhysicsObject> create(const ObjectSource& source);
    Bird(const ObjectSource& source, BatchSheetAnimPtr player);

    double getLeft() const override { return x(); }
    double getRight() const override { return x() + width(); }
    void damage(double amount, engine::Point normal, std::string_view reactionAnim) override;
    void apply(std::string_view actionId) override { isDeactivate(actionId); }

private:
    enum class Phase { Perched, Flying, Destroyed };

    void update(double seconds) override;
    void handleBeginContact(const engine::Contact& contact) override;
    void takeOff();
    void leavePerch(Phase phase, std::string_view animation);

    engine::Record _preset;
    std::string _taskName;
    double _damage;
    std::string _damageAnim;
    int _weight;
    Phase _phase = Phase::Perched;
    engine::Point _flight;  // of the picture alone, in pixels per second
    double _ceiling = 0;    // the picture's y at which it is gone
    BatchSheetAnimPtr _player;
    DistanceTrigger _trigger;
    engine::Subscription _completion;
};

}  // namespace game
