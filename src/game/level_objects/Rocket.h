#pragma once

#include "engine/framework/SensorObject.h"
#include "game/level_objects/IUpdatable.h"
#include "game/level_objects/LevelObject.h"

namespace game {

class Attention;

/// A span of the level: when the screen reaches its left end a sign warns, and from its right end a missile
/// starts.
class Rocket : public LevelObject<engine::SensorObject>, public IUpdatable {
public:
    static std::shared_ptr<engine::PhysicsObject> create(const ObjectSource& source);
    explicit Rocket(const ObjectSource& source);
    ~Rocket() override;

    double getLeft() const override { return x(); }
    double getRight() const override { return x() + width(); }
    void update(double seconds) override;

private:
    void initialize() override;
    void destroy() override;
    void warn();
    void fire();

    engine::Record _bullet;
    std::string _taskName;
    double _bulletSpeed;
    double _damage;
    int _weight;
    bool _announced;
    bool _warned = false;
    bool _fired = false;
    std::unique_ptr<Attention> _sign;
};

}  // namespace game
