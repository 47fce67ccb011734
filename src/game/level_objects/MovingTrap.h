#pragma once

#include "game/level_objects/Hum.h"
#include "game/level_objects/LevelObject.h"

#include <array>

namespace game {

/// Travels between two corners of a rectangle and rests at each.
class MovingTrap : public LevelObject<engine::PhysicsObject> {
public:
    struct Pictures {
        BatchSheetAnimPtr trap;
        std::array<BatchSheetAnimPtr, 2> bases;
    };

    static std::shared_ptr<engine::PhysicsObject> create(const ObjectSource& source);
    /// The source's placement is the trap's own body in the rectangle's top left corner.
    MovingTrap(const ObjectSource& source, engine::Point range, const Pictures& pictures);

    double getLeft() const override { return std::min(_from.x, _to.x) - width() / 2; }
    double getRight() const override { return std::max(_from.x, _to.x) + width() / 2; }
    void shiftBy(engine::Point delta) override;

private:
    void initialize() override;
    void update(double seconds) override;
    void handleBeginContact(const engine::Contact& contact) override;
    void destroy() override;
    /// 0 at the start end, 1 at the far end.
    double progress() const;

    double _damage;
    double _time;
    double _delay;
    engine::Point _from;
    engine::Point _to;
    double _phase = 0;
    Hum _hum{Hum::Kind::MovingTrap};
    std::array<engine::GameObjectPtr, 2> _bases;
};

}  // namespace game
