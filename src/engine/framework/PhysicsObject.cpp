/*
 * Connects a game object to its physics body. Until the body exists, settings collect in
 * `_bodyDef` and `_startVelocity`, from which `createBody` builds it. Afterwards setters reach the
 * body directly, its position flows back through `followBody`, and its contacts arrive through the
 * listener interface, to be handed to the virtual handlers as game objects.
 */
#include "engine/framework/PhysicsObject.h"

#include "engine/framework/State.h"

namespace engine {

PhysicsObject::PhysicsObject(std::string name, const Placement& placement)
    : GameObject(std::move(name), {placement.x, placement.y}) {
    _bodyDef.type = BodyDef::Type::Dynamic;
    _bodyDef.size = {placement.width, placement.height};
}

void PhysicsObject::setPosition(Point position) {
    GameObject::setPosition(position);
    if (_body)
        _body->setPosition(position);
}

Point PhysicsObject::velocity() const {
    return _body ? _body->velocity() : _startVelocity;
}

void PhysicsObject::setVelocity(Point velocity) {
    // `_startVelocity` stays as it was while a body exists, so once the body is released
    // `velocity` returns the starting value again.
    if (_body)
        _body->setVelocity(velocity);
    else
        _startVelocity = velocity;
}

void PhysicsObject::setFilter(Filter filter) {
    _bodyDef.filter = filter;
    if (_body)
        _body->setFilter(filter);
}

void PhysicsObject::setFeelsGravity(bool feels) {
    _bodyDef.feelsGravity = feels;
    if (_body)
        _body->setFeelsGravity(feels);
}

void PhysicsObject::createBody(PhysicsWorld& world) {
    // The base is private, so the conversion has to happen inside this class; `make_unique` could
    // not do it.
    ContactListener& listener = *this;
    _body = std::make_unique<Body>(world, _bodyDef, position(), listener);
    _body->setVelocity(_startVelocity);
}

void PhysicsObject::initialize() {
    // Throws if the state has no physics, and so makes `State::add` fail.
    createBody(state()->physics());
}

void PhysicsObject::afterPhysics() {
    followBody();
}

PhysicsObject& PhysicsObject::ownerOf(Body& body) {
    // Holds only because `createBody` registers a `PhysicsObject` as the listener; a body with
    // another kind of listener must not enter the same world.
    return static_cast<PhysicsObject&>(body.listener());
}

void PhysicsObject::beginContact(Body& other, const ContactInfo& info) {
    // A killed object keeps its body until the state destroys it, so contacts can still arrive.
    if (isKilled())
        return;
    // Handlers read places in the middle of a frame's steps.
    followBody();
    ownerOf(other).followBody();
    handleBeginContact({info, ownerOf(other)});
}

bool PhysicsObject::acceptContact(Body& other, const ContactInfo& info) const {
    return !isKilled() && handlePreContact({info, ownerOf(other)});
}

void PhysicsObject::followBody() {
    // Calls the base version on purpose: the virtual one would write the position back into the
    // body in every step.
    if (_body && _bodyDef.type != BodyDef::Type::Static)
        GameObject::setPosition(_body->position());
}

}  // namespace engine
