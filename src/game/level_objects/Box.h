#pragma once

#include "game/level_objects/IDamageable.h"
#include "game/level_objects/LevelObject.h"

namespace game {

/// A crate: a platform from above, a hazard from the side, and gone after one hit.
class Box : public LevelObject<engine::PhysicsObject>, public IDamageable {
public:
    static std::shared_ptr<engine::PhysicsObject> create(const ObjectSource& source);
    Box(const ObjectSource& source, BatchSheetAnimPtr player);

    /// Hurts what has run into the side of `reporter`.
    static void handleCollision(const engine::Contact& contact, const engine::PhysicsObject& reporter,
                                double amount, std::string_view reactionAnim = {});

    void damage(double amount, engine::Point normal, std::string_view reactionAnim) override;

private:
    void update(double seconds) override { _player->advanceTime(seconds); }
    void handleBeginContact(const engine::Contact& contact) override;

    engine::Record _preset;
    std::string _taskName;
    double _damage;
    int _weight;
    bool _destroyed = false;
    BatchSheetAnimPtr _player;
    engine::Subscription _completion;
};

}  // namespace game
