#pragma once

// What the two wrappers share of Box2D. Not for use outside this folder.

#include "engine/physics/Body.h"

#include <box2d/box2d.h>

namespace engine::solver {

inline constexpr double PIXELS_PER_METRE = 60;

/// Keeps wild data from overflowing the solver's arithmetic, which asserts on what is not finite.
inline float toMetres(double pixels) {
    constexpr double LIMIT = 1e8;
    return std::isnan(pixels) ? 0 : static_cast<float>(std::clamp(pixels, -LIMIT, LIMIT) / PIXELS_PER_METRE);
}

inline b2Vec2 toMetres(Point pixels) {
    return {toMetres(pixels.x), toMetres(pixels.y)};
}
inline Point toPixels(b2Vec2 metres) {
    return {metres.x * PIXELS_PER_METRE, metres.y * PIXELS_PER_METRE};
}

inline Body& bodyOf(b2Fixture* fixture) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the solver keeps user data as an integer
    return *reinterpret_cast<Body*>(fixture->GetBody()->GetUserData().pointer);
}

/// As the contact's first body sees it. `depth` receives by how many pixels the two overlap.
inline ContactInfo describe(b2Contact& contact, double* depth = nullptr) {
    ContactInfo info;
    info.sensor = contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor();
    info.ignored = !contact.IsEnabled();
    if (info.sensor || contact.GetManifold()->pointCount == 0)
        return info;
    b2WorldManifold manifold{};
    contact.GetWorldManifold(&manifold);
    info.normal = {manifold.normal.x, manifold.normal.y};
    info.point = toPixels(manifold.points[0]);
    if (depth)
        *depth = -manifold.separations[0] * PIXELS_PER_METRE;
    return info;
}

inline ContactInfo fromOtherSide(ContactInfo info) {
    info.normal = -info.normal;
    return info;
}

}  // namespace engine::solver
