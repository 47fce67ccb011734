#pragma once

#include "engine/skeleton/Armature.h"
#include "game/level_objects/LevelObject.h"

namespace game {

/// The numbered marker between two sections of the free run. It touches nothing.
class Section : public LevelObject<engine::PhysicsObject> {
public:
    static std::shared_ptr<engine::PhysicsObject> create(const ObjectSource& source);
    Section(const ObjectSource& source, engine::ArmaturePtr armature);

    double getRight() const override { return x() + viewWidth(); }

private:
    void destroy() override;
    void paintNumber(std::string_view boneName, const std::string& number);

    engine::ArmaturePtr _armature;
    /// What the numbers replaced; the armature goes back to its pool with these.
    std::vector<std::pair<engine::ArmatureBone*, engine::DisplayObjectPtr>> _markers;
};

}  // namespace game
