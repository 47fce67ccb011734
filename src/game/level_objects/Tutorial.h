#pragma once

#include "game/level_objects/Trigger.h"

namespace game {

/// Opens the tutorial pop-up whenever the hero enters it.
class Tutorial : public Trigger {
public:
    static std::shared_ptr<engine::PhysicsObject> create(const ObjectSource& source);
    explicit Tutorial(const ObjectSource& source);

private:
    void handleBeginContact(const engine::Contact& contact) override;

    std::string _picture;
    double _hideDelay;
    std::string _side;
    std::string _title;
};

}  // namespace game
