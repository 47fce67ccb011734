#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Solver.h"
#include "engine/runtime/Uncaught.h"

namespace engine {

using namespace solver;

namespace {

/// A one-way body holds what comes down on it. `normal` points from the mover to it.
bool holdsUp(const Body& mover, Point normal, double depth) {
    constexpr double MAX_DEPTH = 14;  // pixels: a step of the fastest fall, and a jump that just falls short
    constexpr double LEAVING_SPEED = -30;  // pixels per second along the normal
    const Point velocity = mover.velocity();
    return normal.y > 0.5 && depth < MAX_DEPTH &&
           velocity.x * normal.x + velocity.y * normal.y > LEAVING_SPEED;
}

}  // namespace

/// Notes new contacts while the solver has the world locked, and delivers them when it is done.
class PhysicsWorld::Contacts : public b2ContactListener {
public:
    Contacts() {
        constexpr std::size_t ROOM = 64;  // more than a step meets, so that no frame allocates
        _begun.reserve(ROOM);
        _refused.reserve(ROOM);
    }

    void BeginContact(b2Contact* contact) override {
        _begun.push_back(
            {contact, &bodyOf(contact->GetFixtureA()), &bodyOf(contact->GetFixtureB()), describe(*contact)});
    }

    void EndContact(b2Contact* contact) override { std::erase(_refused, contact); }

    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        Body& a = bodyOf(contact->GetFixtureA());
        Body& b = bodyOf(contact->GetFixtureB());
        double depth = 0;
        const ContactInfo info = describe(*contact, &depth);

        bool solid = (!b.isOneWay() || holdsUp(a, info.normal, depth)) &&
                     (!a.isOneWay() || holdsUp(b, -info.normal, depth));
        guarded([&] { solid = solid && bothAccept(*contact, a, b, info); });
        contact->SetEnabled(solid);
        if (!_begun.empty() && _begun.back().contact == contact)
            _begun.back().info.ignored = !solid;
    }

    void deliver() {
        for (const Begun& begun : _begun) {
            // An earlier contact of this step may have spent one of the two.
            if (!begun.a || !begun.a->filter().meets(begun.b->filter()))
                continue;
            guarded([&] { begun.a->listener().beginContact(*begun.b, begun.info); });
            if (begun.a)
                guarded([&] { begun.b->listener().beginContact(*begun.a, fromOtherSide(begun.info)); });
        }
        _begun.clear();
    }

    void forget(const Body& body) {
        for (Begun& begun : _begun)
            if (begun.a == &body || begun.b == &body)
                begun.a = begun.b = nullptr;
    }

private:
    struct Begun {
        const b2Contact* contact;
        Body* a;
        Body* b;
        ContactInfo info;
    };

    /// A refusal holds until the two part: halfway through each other, the normal points anywhere.
    bool bothAccept(const b2Contact& contact, Body& a, Body& b, const ContactInfo& info) {
        if (std::find(_refused.begin(), _refused.end(), &contact) != _refused.end())
            return false;
        if (a.listener().acceptContact(b, info) && b.listener().acceptContact(a, fromOtherSide(info)))
            return true;
        _refused.push_back(&contact);
        return false;
    }

    std::vector<Begun> _begun;
    std::vector<const b2Contact*> _refused;
};

PhysicsWorld::PhysicsWorld(const Settings& settings)
    : _settings(settings),
      _contacts(std::make_unique<Contacts>()),
      _world(std::make_unique<b2World>(toMetres(settings.gravity))) {
    _world->SetContactListener(_contacts.get());
    _world->SetContinuousPhysics(false);
    _world->SetAllowSleeping(false);
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::advance(double seconds) {
    constexpr double ROUNDING = 1e-9;  // or 1/60 s would hold only two steps of 1/180 s now and then
    for (_carry += seconds; _carry + ROUNDING >= _settings.timeStep; _carry -= _settings.timeStep) {
        _world->Step(static_cast<float>(_settings.timeStep), _settings.velocityIterations,
                     _settings.positionIterations);
        _contacts->deliver();
    }
}

void PhysicsWorld::forget(const Body& body) {
    _contacts->forget(body);
}

}  // namespace engine
