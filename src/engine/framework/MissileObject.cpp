/*
 * Launches a body at a fixed velocity and remembers what it touched last. Contacts do not set it
 * off by themselves: a subclass decides when to call `detonate`, which reports the explosion once.
 */
#include "engine/framework/MissileObject.h"

namespace engine {

MissileObject::MissileObject(std::string name, const Placement& placement, double speed, double angle)
    : PhysicsObject(std::move(name), placement) {
    setFeelsGravity(false);
    // Speed 100 at 90 degrees gives (0, 100), straight down; -200 at 0 degrees gives (-200, 0), to
    // the left.
    setVelocity(Point{std::cos(toRadians(angle)), std::sin(toRadians(angle))} * speed);
    setMirrored(speed < 0);
}

bool MissileObject::detonate() {
    if (_exploded || isKilled())
        return false;
    // Set before the signal, so a handler that leads back here gets false.
    _exploded = true;
    setVelocity({});
    setFilter({filter().category, category::NONE});
    const auto touched = _lastTouched.lock();
    // An object that has since left its state is reported as null.
    exploded.emit(*this, touched && touched->state() ? touched.get() : nullptr);
    return true;
}

void MissileObject::handleBeginContact(const Contact& contact) {
    _lastTouched = contact.other.sharedAs<PhysicsObject>();
}

}  // namespace engine
