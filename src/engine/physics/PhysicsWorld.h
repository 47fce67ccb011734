#pragma once

#include "engine/runtime/Geometry.h"

#include <memory>

class b2World;

namespace engine {

class Body;

/// Rigid bodies without drag or bounce, moved in fixed steps.
class PhysicsWorld {
public:
    struct Settings {
        double timeStep = 1.0 / 180;
        int velocityIterations = 1;
        int positionIterations = 1;
        Point gravity;  ///< pixels per second²
    };

    explicit PhysicsWorld(const Settings& settings);
    ~PhysicsWorld();

    /// Takes as many steps as the time holds and carries the rest. Each step's new contacts are delivered
    /// before the next step, to both sides.
    void advance(double seconds);

private:
    friend class Body;
    class Contacts;

    void forget(const Body& body);

    Settings _settings;
    double _carry = 0;
    std::unique_ptr<Contacts> _contacts;
    std::unique_ptr<b2World> _world;
};

}  // namespace engine
