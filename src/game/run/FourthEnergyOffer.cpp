/*
 * Opens the pop-up and waits for an answer: closing it, paying in gears or the free way. Each
 * answer ends in choose(), which brings up the loading movie and reports back once that covers the
 * screen.
 */
#include "game/run/FourthEnergyOffer.h"

#include "engine/ui/PopUpManager.h"
#include "game/core/Main.h"
#include "game/core/PlayerData.h"
#include "game/core/sounds/BrakkoSounds.h"
#include "game/menu/fourth_energy/BuyFouthEnergyMenu.h"

namespace game {

using namespace engine;

FourthEnergyOffer::FourthEnergyOffer(std::string levelName, std::function<void(bool)> done)
    : _levelName(std::move(levelName)), _done(std::move(done)) {
    _popUp = BuyFouthEnergyMenu::show();
    if (!_popUp)
        return;
    _choices += _popUp->closed.connect([this] { choose(false); });
    _choices += _popUp->buyEnergy.connect([this] { buy(); });
    _choices += _popUp->freeEnergy.connect([this] {
        report("Applifier");
        choose(true);
    });
}

void FourthEnergyOffer::buy() {
    PlayerData& profile = PlayerData::get();
    const auto price = _popUp->price();
    // With too few gears the pop-up stays open and its listeners stay connected.
    if (profile.gears() < price)
        return BrakkoSounds::get().menuClickUnavailibleButton();
    report("Cogs");
    // Made signed before the minus, since negating an unsigned number would wrap round.
    profile.addGears(-static_cast<std::int64_t>(price));
    choose(true);
}

void FourthEnergyOffer::report(const char* way) const {
    Main::logEvent(
        "Buy_Additional_Energy",
        {{"level", _levelName}, {"Restart_Count", PlayerData::get().getLevelRun(_levelName)}, {"Way", way}});
}

void FourthEnergyOffer::choose(bool taken) {
    // Without its listeners the pop-up cannot charge a second time while the loading movie comes
    // in.
    _choices.clear();
    Main::getInst().showLoading();
    _covered = Main::getInst().loaderShowed.connect([this, taken] {
        _covered.cancel();
        ui::PopUpManager::get().removePopUp(*_popUp);
        std::exchange(_popUp, nullptr)->clear();
        _done(taken);
    });
}

}  // namespace game
