#pragma once

#include "engine/framework/PhysicsObject.h"
#include "engine/runtime/Signal.h"

namespace engine {

/// Flies straight, feels no gravity and pushes nothing. One with a negative speed is mirrored.
class MissileObject : public PhysicsObject {
public:
    /// `speed` in pixels per second, `angle` in degrees clockwise from the x axis.
    MissileObject(std::string name, const Placement& placement, double speed, double angle);

    /// With the last object touched, or null.
    Signal<MissileObject&, PhysicsObject*> exploded;

protected:
    /// Stops it, empties its mask and emits `exploded`. False, and nothing done, when it is already spent.
    bool detonate();

    void handleBeginContact(const Contact& contact) override;
    bool handlePreContact(const Contact&) const override { return false; }

private:
    std::weak_ptr<PhysicsObject> _lastTouched;
    bool _exploded = false;
};

}  // namespace engine
