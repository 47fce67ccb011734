/*
 * Wraps one Box2D body with a single fixture, taking and giving pixels while the solver works in
 * metres. The constructor checks the definition and builds the shape before it touches the solver,
 * then stores a pointer to itself in the solver's body. The destructor takes the body out of the
 * world again. Contacts are reported as seen from this body, whichever side of the pair the solver
 * has put it on.
 */
#include "engine/physics/Body.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Solver.h"

#include <stdexcept>
#include <variant>

namespace engine {

using namespace solver;

namespace {

constexpr double MIN_EXTENT = 1;    // pixels; anything thinner has no area for the solver
constexpr double MAX_EXTENT = 1e6;  // pixels

double extent(double pixels) {
    // The negated test also refuses NaN. Sizes that are too small are raised instead, so a box of
    // size 0 becomes 1 by 1 pixel.
    if (!(pixels <= MAX_EXTENT))
        throw std::invalid_argument("a body is too large");
    return std::max(pixels, MIN_EXTENT);
}

b2PolygonShape makePolygon(const std::vector<Point>& corners) {
    if (corners.size() > b2_maxPolygonVertices)
        throw std::invalid_argument("a body's polygon has too many corners");
    std::vector<b2Vec2> metres;
    double area = 0;
    double reach = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point from = corners[i];
        const Point to = corners[(i + 1) % corners.size()];
        // The shoelace sum, whose sign depends on the winding; the test below takes its absolute
        // value, so both directions will do.
        area += (from.x * to.y - to.x * from.y) / 2;
        reach = std::max(reach, extent(from.length()));
        metres.push_back(toMetres(from));
    }
    // The area needed grows with the farthest corner's distance from the origin. A centred 10 by
    // 10 square has area 100 and reach 7.1 and needs 28, so it passes; a centred 100 by 1 strip
    // also has area 100, but with reach 50 it needs 200 and is refused.
    if (std::abs(area) < 4 * reach * MIN_EXTENT)
        throw std::invalid_argument("a body's polygon has no area");
    b2PolygonShape polygon;
    polygon.Set(metres.data(), static_cast<int>(metres.size()));
    return polygon;
}

// A polygon takes precedence over a radius, and a radius over the size.
std::variant<b2PolygonShape, b2CircleShape> makeShape(const BodyDef& def) {
    if (!def.polygon.empty())
        return makePolygon(def.polygon);
    if (def.radius > 0) {
        b2CircleShape circle;
        circle.m_radius = toMetres(extent(def.radius));
        return circle;
    }
    b2PolygonShape box;
    // SetAsBox wants half the width and height: a box 40 pixels wide passes 20, in metres.
    box.SetAsBox(toMetres(extent(def.size.width) / 2), toMetres(extent(def.size.height) / 2));
    return box;
}

b2BodyType toSolver(BodyDef::Type type) {
    switch (type) {
    case BodyDef::Type::Kinematic: return b2_kinematicBody;
    case BodyDef::Type::Dynamic: return b2_dynamicBody;
    default: return b2_staticBody;
    }
}

b2Filter toSolver(Filter filter) {
    b2Filter bits;
    bits.categoryBits = filter.category;
    bits.maskBits = filter.mask;
    return bits;
}

// Box2D allows no bodies to be created or moved while it steps, as from within a contact callback,
// so this throws before the solver is called.
void requireUnlocked(const b2World& world) {
    if (world.IsLocked())
        throw std::logic_error("a body cannot be made or moved inside a physics step");
}

}  // namespace

Body::Body(PhysicsWorld& world, const BodyDef& def, Point position, ContactListener& listener)
    : _world(world), _listener(listener), _placedAt(position), _filter(def.filter), _oneWay(def.oneWay) {
    requireUnlocked(*world._world);
    // Throws on a bad definition, so it comes before CreateBody: the destructor does not run for a
    // constructor that failed, and the solver's body would stay behind.
    const auto shape = makeShape(def);

    b2BodyDef body;
    body.type = toSolver(def.type);
    body.position = toMetres(position);
    body.fixedRotation = true;
    body.gravityScale = def.feelsGravity ? 1 : 0;
    // Ties the solver's body to this address, so this object must stay where it is as long as that
    // body exists.
    body.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    _body = world._world->CreateBody(&body);

    b2FixtureDef fixture;
    // Points into the local variant, which is enough because CreateFixture makes its own copy of
    // the shape.
    fixture.shape = std::visit([](const b2Shape& any) { return &any; }, shape);
    fixture.density = 1;
    fixture.friction = static_cast<float>(def.friction);
    fixture.isSensor = def.sensor;
    fixture.filter = toSolver(def.filter);
    _body->CreateFixture(&fixture);
}

Body::~Body() {
    _world.forget(*this);
    // Frees the solver's body along with its fixture and contacts, so nothing may use _body after
    // this.
    _world._world->DestroyBody(_body);
}

Point Body::position() const {
    // Pixels do not survive the trip through the solver's floats exactly. While the body still
    // stands where it was put, the caller gets back the very point given; once moved, the
    // converted one.
    return _body->GetPosition() == toMetres(_placedAt) ? _placedAt : toPixels(_body->GetPosition());
}

void Body::setPosition(Point position) {
    requireUnlocked(*_world._world);
    _placedAt = position;
    _body->SetTransform(toMetres(position), 0);
}

Point Body::velocity() const {
    return toPixels(_body->GetLinearVelocity());
}

void Body::setVelocity(Point velocity) {
    _body->SetLinearVelocity(toMetres(velocity));
}

void Body::setFeelsGravity(bool feels) {
    _body->SetGravityScale(feels ? 1 : 0);
}

void Body::setFilter(Filter filter) {
    _filter = filter;
    // The constructor makes just one fixture, so the head of the list is the whole body.
    _body->GetFixtureList()->SetFilterData(toSolver(filter));
}

void Body::forEachContact(const std::function<void(Body&, const ContactInfo&)>& visit) const {
    // The next edge is read only after the visit, so `visit` must not destroy either body of the
    // contact.
    for (b2ContactEdge* edge = _body->GetContactList(); edge; edge = edge->next) {
        b2Contact& contact = *edge->contact;
        // The solver also lists pairs whose bounding boxes merely overlap.
        if (!contact.IsTouching())
            continue;
        const ContactInfo info = describe(contact);
        if (contact.GetFixtureA()->GetBody() == _body)
            visit(bodyOf(contact.GetFixtureB()), info);
        else
            visit(bodyOf(contact.GetFixtureA()), fromOtherSide(info));
    }
}

}  // namespace engine
