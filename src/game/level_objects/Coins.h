#pragma once

#include "engine/framework/CoinObject.h"
#include "game/level_objects/LevelObject.h"
#include "game/level_objects/PickupExit.h"

namespace game {

/// A pickup that waits in the air: a nut, star, battery, chest or booster box.
class Coins : public LevelObject<engine::CoinObject> {
public:
    /// The task name of the one pickup that is money.
    static constexpr std::string_view NUT = "coin";

    static std::shared_ptr<engine::PhysicsObject> createCoins(const ObjectSource& source);
    Coins(const ObjectSource& source, const BatchSheetAnimPtr& player);

    const std::string& objName() const { return _objName; }
    bool collected() const { return _collected; }

    void collect() override;
    /// Only a nut that still waits changes its looks.
    void setDoubleView(bool on);

private:
    void update(double seconds) override;
    void setPlayer(const BatchSheetAnimPtr& player);
    void startBooster() const;
    void announce(bool doubled) const;

    engine::Record _preset;
    std::string _objName;
    std::vector<std::string> _boosters;
    int _weight;
    double _xOffset;
    bool _collected = false;
    BatchSheetAnimPtr _player;
    PickupExit _exit;
    engine::Subscription _labels;
};

}  // namespace game
