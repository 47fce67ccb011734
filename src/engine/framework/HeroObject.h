#pragma once

#include "engine/framework/PhysicsObject.h"

namespace engine {

/// A round body that slides along everything and knows whether it stands on something.
class HeroObject : public PhysicsObject {
public:
    HeroObject(std::string name, const Placement& placement, double radius);

    double radius() const { return bodyDef().radius; }
    bool onGround() const { return _onGround; }
    /// Forgets the ground until the physics finds it again.
    void resetOnGround() { _onGround = false; }

    bool controlsEnabled = true;

protected:
    /// It was in the air and now stands: by a new contact, or by sliding onto the top of what it touched.
    virtual void handleLanding() {}

    void handleBeginContact(const Contact& contact) override;
    void afterPhysics() override;

private:
    bool isGround(const Contact& contact) const;
    void setOnGround(bool onGround);

    bool _onGround = false;
};

}  // namespace engine
