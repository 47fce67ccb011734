#include "game/run/FourthEnergyOffer.h"

#include "engine/ui/PopUpManager.h"
#include "game/core/Main.h"
#include "game/core/PlayerData.h"
#include "game/core/sounds/BrakkoSounds.h"
#include "game/shared/Params.h"
#if __has_include("game/menu/fourth_energy/BuyFouthEnergyMenu.h")
#include "game/menu/fourth_energy/BuyFouthEnergyMenu.h"
#endif

namespace game {

using namespace engine;

FourthEnergyOffer::FourthEnergyOffer(std::string levelName, std::function<void(bool)> done)
    : _levelName(std::move(levelName)), _done(std::move(done)) {
#if __has_include("game/menu/fourth_energy/BuyFouthEnergyMenu.h")
    _popUp = BuyFouthEnergyMenu::show();
    _choices += _popUp->closed.connect([this] { choose(false); });
    _choices += _popUp->buyEnergy.connect([this] { buy(); });
    _choices += _popUp->freeEnergy.connect([this] {
        report("Applifier");
        choose(true);
    });
#else
    _done(false);
#endif
}

void FourthEnergyOffer::buy() {
    PlayerData& profile = PlayerData::get();
    const auto price = static_cast<unsigned>(std::max(Params::get().integer("fouthEnergyPrice"), 0));
    if (profile.gears() < price)
        return BrakkoSounds::get().menuClickUnavailibleButton();
    report("Cogs");
    profile.setGears(profile.gears() - price);
    choose(true);
}

void FourthEnergyOffer::report(const char* way) const {
    Main::logEvent(
        "Buy_Additional_Energy",
        {{"level", _levelName}, {"Restart_Count", PlayerData::get().getLevelRun(_levelName)}, {"Way", way}});
}

void FourthEnergyOffer::choose(bool taken) {
    _choices.clear();
    Main::getInst().showLoading();
    _covered = Main::getInst().loaderShowed.connect([this, taken] {
        _covered.cancel();
#if __has_include("game/menu/fourth_energy/BuyFouthEnergyMenu.h")
        ui::PopUpManager::get().removePopUp(*_popUp);
        std::exchange(_popUp, nullptr)->clear();
#endif
        _done(taken);
    });
}

}  // namespace game
