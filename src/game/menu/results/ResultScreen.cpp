/*
 * Binds the two buttons and the back key to the toMap and retry of the derived screen.
 */
#include "game/menu/results/ResultScreen.h"

#include "game/ads/Kelvra.h"

namespace game {

ResultScreen::ResultScreen() {
    addButton(Slot::Left, "to_map", [this] { toMap(); });
    addButton(Slot::Right, "retry", [this] { retry(); });
}

void ResultScreen::onBack() {
    if (takesInput())
        toMap();
}

void ResultScreen::afterInterstitial(Action next) {
    handOver();
    // False means that no ad opened, so `next` runs at once instead of waiting for adsClosed.
    if (!Kelvra::getInst().show(false))
        return next();
    _adClosed = Kelvra::getInst().adsClosed.connect([this, next = std::move(next)] {
        _adClosed.cancel();
        next();
    });
}

}  // namespace game
