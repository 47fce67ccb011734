/*
 * Decides when an interstitial ad is due and tells the game when it has ended. A request passes a
 * period from the parameters and a counter before it reaches the wrapper. The end comes back
 * either as a closing event or, after a click, as the application's next activation; both go
 * through endAd.
 */
#include "game/ads/Kelvra.h"

#include "engine/runtime/Logger.h"
#include "engine/runtime/Runtime.h"
#include "game/core/Main.h"
#include "game/shared/Assert.h"
#include "game/shared/BuildSettings.h"
#include "game/shared/Params.h"

using namespace engine;

namespace game {

namespace {

constexpr Logger logger{"Kelvra"};
/// In the order of `KelvraWrapper::Event`.
constexpr std::array LOG_TEXTS{"Kelvra ads is loaded",     "Kelvra ads failed to load",
                               "Kelvra ads not available", "Kelvra ads is shown",
                               "Kelvra ads is closed",     "Kelvra ads is clicked"};

}  // namespace

void Kelvra::init() {
    assertThat(!Singletons::find<Kelvra>());
    Singletons::create<Kelvra>();
}

Kelvra::Kelvra() {
    // A wrapper that throws leaves `_wrapper` empty: show then returns false and hide does
    // nothing.
    try {
        _wrapper.emplace(build::INTERSTITIAL_UNIT);
        _events = _wrapper->reported.connect([this](KelvraWrapper::Event event) { onEvent(event); });
    } catch (const std::runtime_error& error) {
        logger.warn("No interstitial ads: {0}", error.what());
    }
}

bool Kelvra::show(bool levelStart) {
    const int period = Params::get().integer(levelStart ? "kelvraShowPeriod" : "kelvraShowPeriodEndLevel", 0);
    if (period < 1 || !_wrapper)
        return false;
    // Starts and ends count apart. With a period of 3 the count runs 1, 2, 0, so the third call
    // asks for an ad. It has wrapped by then even if no ad appears, and the next try is three
    // calls later.
    int& count = _showCount[levelStart ? 0 : 1];
    count = (count + 1) % period;
    if (count != 0)
        return false;
    _isShown = _wrapper->show();
    if (_isShown)
        Main::logEvent("Reclame shown");
    return _isShown;
}

void Kelvra::hide() {
    if (_wrapper)
        _wrapper->hide();
}

void Kelvra::onEvent(KelvraWrapper::Event event) {
    logger.info(LOG_TEXTS[event]);
    if (event == KelvraWrapper::ADS_CLOSED)
        endAd();
    else if (event == KelvraWrapper::ADS_CLICKED)
        onClicked();
}

void Kelvra::onClicked() {
    _return = Runtime::get().activated.connect([this] {
        logger.info("returned from ads");
        _return.cancel();
        endAd();
    });
    Main::logEvent("Reclame download click");
}

// The flag falls before the signal, so a listener that asks isShown gets false; the next ad is
// requested after the listeners have run.
void Kelvra::endAd() {
    _isShown = false;
    adsClosed.emit();
    _wrapper->load();
}

}  // namespace game
