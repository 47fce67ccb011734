/*
 * Derives from the contacts whether the hero stands. A new contact can set the flag at once, in
 * the middle of a frame's steps; after the physics all present contacts are examined again, which
 * is also where the flag is cleared.
 */
#include "engine/framework/HeroObject.h"

#include <utility>

namespace engine {

HeroObject::HeroObject(std::string name, const Placement& placement, double radius)
    : PhysicsObject(std::move(name), placement) {
    bodyDef().radius = radius;
    bodyDef().friction = 0;
    bodyDef().filter = {category::GOOD_GUYS, category::ALL};
}

void HeroObject::handleBeginContact(const Contact& contact) {
    if (isGround(contact))
        setOnGround(true);
}

void HeroObject::afterPhysics() {
    PhysicsObject::afterPhysics();
    bool standing = false;
    forEachContact([&](const Contact& contact) { standing = standing || isGround(contact); });
    setOnGround(standing);
}

bool HeroObject::isGround(const Contact& contact) const {
    constexpr double STEEPEST = 0.5;        // the normal's y: slopes up to 60°
    constexpr double TAKE_OFF_SPEED = -60;  // pixels per second along the normal
    const Point speed = velocity();
    // With the ground straight below, the normal is (0, 1). Rising at 200 gives -200, below the
    // limit, so a jump is not taken for standing while the bodies still touch.
    return !contact.sensor && !contact.ignored && contact.normal.y > STEEPEST &&
           speed.x * contact.normal.x + speed.y * contact.normal.y > TAKE_OFF_SPEED;
}

void HeroObject::setOnGround(bool onGround) {
    // The flag is already set when the handler runs, and only a change from air to ground calls
    // it.
    if (!std::exchange(_onGround, onGround) && onGround)
        handleLanding();
}

}  // namespace engine
