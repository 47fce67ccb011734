#pragma once

#include "engine/physics/Contact.h"
#include "engine/physics/Filter.h"

#include <functional>
#include <vector>

class b2Body;

namespace engine {

class PhysicsWorld;

struct BodyDef {
    enum class Type { Static, Kinematic, Dynamic };

    Type type = Type::Static;
    /// The shape, about the body's position: the convex `polygon` if it has corners, else a circle if it has
    /// a `radius`, else a box of `size`.
    std::vector<Point> polygon;
    double radius = 0;
    Size size;
    bool sensor = false;
    /// Solid only for what comes down on it.
    bool oneWay = false;
    bool feelsGravity = true;
    /// A body without any slides along everything.
    double friction = 1;
    Filter filter;
};

/// One shape that never turns, in stage pixels and seconds. It must not outlive its world.
class Body {
public:
    /// Throws `std::invalid_argument` for a shape that the solver cannot take.
    Body(PhysicsWorld& world, const BodyDef& def, Point position, ContactListener& listener);
    ~Body();
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    Point position() const;
    void setPosition(Point position);
    Point velocity() const;
    void setVelocity(Point velocity);
    void setFeelsGravity(bool feels);

    Filter filter() const { return _filter; }
    void setFilter(Filter filter);
    bool isOneWay() const { return _oneWay; }

    ContactListener& listener() const { return _listener; }

    /// Visits what it touches now. The visitor may change bodies, but not destroy any.
    void forEachContact(const std::function<void(Body& other, const ContactInfo&)>& visit) const;

private:
    PhysicsWorld& _world;
    ContactListener& _listener;
    b2Body* _body = nullptr;
    Point _placedAt;  // exact, unlike the solver's single-precision metres
    Filter _filter;
    bool _oneWay;
};

}  // namespace engine
