#pragma once

#include "game/menu/VideoOfferScreen.h"

namespace game {

/// The pop-up that offers one more energy while a level loads. It only reports the choice: whoever opened it
/// takes the price, grants the energy and removes it.
class BuyFouthEnergyMenu : public VideoOfferScreen {
public:
    /// Takes the loading movie away.
    static std::shared_ptr<BuyFouthEnergyMenu> show();

    BuyFouthEnergyMenu();

    /// In nuts.
    unsigned price() const { return _priceBuy4Energy; }
    /// Its buttons stop reacting.
    void clear() { handOver(); }

    engine::Signal<> closed;
    engine::Signal<> buyEnergy;
    /// A video was watched to its end.
    engine::Signal<> freeEnergy;

protected:
    void initialize() override;

private:
    unsigned _priceBuy4Energy;
};

}  // namespace game
