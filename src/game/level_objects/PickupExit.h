#pragma once

#include "engine/framework/GameObject.h"
#include "game/level_objects/ZOrderController.h"
#include "game/shared/anim/BatchSheetAnim.h"

namespace game {

/// How a collected pickup leaves: flying to the top of the screen if its sheet has the three parts of a
/// flight, else on the spot. At the end the pickup is removed.
class PickupExit {
public:
    PickupExit(engine::GameObject& pickup, Descriptor descriptor);

    void start(const BatchSheetAnimPtr& player);
    /// After the player has advanced.
    void update(double seconds);

private:
    void startFlight();
    void playNext(const std::string& finished);

    engine::GameObject& _pickup;
    ZOrderController _zOrder;
    BatchSheetAnimPtr _player;
    bool _flying = false;
    engine::Point _start;  // on the screen, like `_finish`
    engine::Point _finish;
    double _flightTime = 0;
    double _totalTime = 0;
    engine::Subscription _completion;
};

}  // namespace game
