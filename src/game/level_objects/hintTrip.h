#pragma once

#include "game/level_objects/Trigger.h"

namespace game {

/// Plays a word of praise, once, when the hero or one of its shots reaches it.
class hintTrip : public Trigger {
public:
    static std::shared_ptr<engine::PhysicsObject> create(const ObjectSource& source);
    explicit hintTrip(const ObjectSource& source);

private:
    void handleBeginContact(const engine::Contact& contact) override;
    bool isSetOffBy(const engine::PhysicsObject& other) const;
    bool option(std::string_view key) const;

    engine::Record _preset;
    bool _triggered = false;
};

}  // namespace game
