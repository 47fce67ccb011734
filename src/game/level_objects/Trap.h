/*
 * Declares the trap that draws itself with a row of players; one flag, set by the two creating
 * functions, separates the electric kind from the rest.
 */
#pragma once

#include "game/level_objects/BaseTrap.h"
#include "game/level_objects/Hum.h"

namespace game {

/// Spikes, saws and, with a hum, electric fields.
class Trap : public BaseTrap {
public:
    static std::shared_ptr<engine::PhysicsObject> createElectroTrap(const ObjectSource& source);
    static std::shared_ptr<engine::PhysicsObject> createTrap(const ObjectSource& source);
    Trap(const ObjectSource& source, bool electro);

    double getRight() const override;

private:
    void update(double seconds) override;
    // Called for each kind of trap, though only electric ones update the hum.
    void destroy() override { _hum.leave(); }
    void buildPicture(engine::Record preset);

    bool _electro;
    Hum _hum{Hum::Kind::ElectroTrap};
    // Empty if no picture could be built; `getRight` depends on that.
    std::vector<BatchSheetAnimPtr> _players;
};

}  // namespace game
