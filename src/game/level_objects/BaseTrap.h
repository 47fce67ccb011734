#pragma once

#include "engine/framework/SensorObject.h"
#include "game/level_objects/IActionTarget.h"
#include "game/level_objects/LevelObject.h"

namespace game {

/// A hazard that stays where it is, hurts what touches it and vanishes when a button says so.
class BaseTrap : public LevelObject<engine::SensorObject>, public IActionTarget {
public:
    void apply(std::string_view actionId) override;

protected:
    explicit BaseTrap(const ObjectSource& source);

private:
    void handleBeginContact(const engine::Contact& contact) override;

    double _damage;
    std::string _damageAnim;
};

}  // namespace game
