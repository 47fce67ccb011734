#pragma once

#include "engine/framework/GameObject.h"
#include "engine/physics/Body.h"

namespace engine {

class PhysicsObject;

/// The centre and size of a body.
struct Placement {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

struct Contact : ContactInfo {
    PhysicsObject& other;
};

/// A game object with a body for as long as it is in a state: by default a dynamic, solid box of its size.
class PhysicsObject : public GameObject, private ContactListener {
public:
    PhysicsObject(std::string name, const Placement& placement);

    double width() const { return _bodyDef.size.width; }
    double height() const { return _bodyDef.size.height; }
    void setPosition(Point position) override;

    Point velocity() const;
    void setVelocity(Point velocity);
    Filter filter() const { return _bodyDef.filter; }
    void setFilter(Filter filter);
    void setFeelsGravity(bool feels);

    /// Makes its body in that world; `State::add` does so.
    void createBody(PhysicsWorld& world);

protected:
    /// For constructors: the body that it will get.
    BodyDef& bodyDef() { return _bodyDef; }
    const BodyDef& bodyDef() const { return _bodyDef; }

    /// Visits what it touches now.
    template <class Visitor>
    void forEachContact(Visitor visit) const {
        if (_body)
            _body->forEachContact([&](Body& other, const ContactInfo& info) {
                visit(Contact{info, ownerOf(other)});
            });
    }

    /// Between two physics steps, so anything may be changed. Also for sensors and ignored contacts.
    virtual void handleBeginContact(const Contact& /*contact*/) {}
    /// Whether to collide with a solid body, asked in every step until one of the two says no.
    virtual bool handlePreContact(const Contact& /*contact*/) const { return true; }

    void initialize() override;
    void afterPhysics() override;

private:
    static PhysicsObject& ownerOf(Body& body);

    void beginContact(Body& other, const ContactInfo& info) final;
    bool acceptContact(Body& other, const ContactInfo& info) const final;
    void releaseBody() final { _body.reset(); }
    void followBody();

    BodyDef _bodyDef;
    Point _startVelocity;
    std::unique_ptr<Body> _body;
};

}  // namespace engine
