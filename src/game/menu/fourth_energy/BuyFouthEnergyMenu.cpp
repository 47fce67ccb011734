#include "game/menu/fourth_energy/BuyFouthEnergyMenu.h"

#include "engine/ui/PopUpManager.h"
#include "game/core/Main.h"
#include "game/menu/fourth_energy/BuyFourEnergyInfo.h"
#include "game/shared/Params.h"

namespace game {

std::shared_ptr<BuyFouthEnergyMenu> BuyFouthEnergyMenu::show() {
    return engine::ui::PopUpManager::get().open<BuyFouthEnergyMenu>();
}

BuyFouthEnergyMenu::BuyFouthEnergyMenu()
    : _priceBuy4Energy(static_cast<unsigned>(std::max(Params::get().integer("fouthEnergyPrice"), 0))) {}

void BuyFouthEnergyMenu::initialize() {
    Main::getInst().hideLoading();
    addInfo<BuyFourEnergyInfo>(_priceBuy4Energy);
    addButton(Slot::Left, "notbuy4energy", unlessLocked([this] { closed.emit(); }));
    addButton(Slot::Right, "buy4energy", unlessLocked([this] { buyEnergy.emit(); }));
    addFreeButton(&ApplifierManager::showFourEnergy, [this] { freeEnergy.emit(); });
}

}  // namespace game
