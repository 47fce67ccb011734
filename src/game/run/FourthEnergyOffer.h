#pragma once

#include "engine/runtime/Subscription.h"

#include <functional>
#include <string>

namespace game {

class BuyFouthEnergyMenu;

/// Asks, while a level loads, whether the player wants one more energy for it, and takes the price.
class FourthEnergyOffer {
public:
    /// `done` hears whether the energy was taken, once the loading movie covers the pop-up.
    FourthEnergyOffer(std::string levelName, std::function<void(bool taken)> done);

    /// False when the pop-up could not be built; then `done` is never called.
    bool isOpen() const { return _popUp != nullptr; }

private:
    void buy();
    void report(const char* way) const;
    void choose(bool taken);

    std::string _levelName;
    std::function<void(bool)> _done;
    std::shared_ptr<BuyFouthEnergyMenu> _popUp;
    engine::Subscriptions _choices;
    engine::Subscription _covered;
};

}  // namespace game
