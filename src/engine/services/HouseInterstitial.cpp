/*
 * Maps calls by name onto one house card and reports what becomes of them as status codes. A load
 * must have finished before "show", which uses it up. Hiding and following both close the card,
 * and following then leads to the address.
 */
#include "engine/services/HouseInterstitial.h"

#include "engine/services/Excursion.h"
#include "engine/services/HouseAd.h"

#include <stdexcept>

namespace engine {

HouseInterstitial::HouseInterstitial(std::string moviePath, std::string address)
    : _moviePath(std::move(moviePath)), _address(std::move(address)), _card(std::make_shared<HouseAd>()) {
    _taps += _card->closeTapped.connect([this] { hide(); });
    _taps += _card->visitTapped.connect([this] { follow(); });
}

HouseInterstitial::~HouseInterstitial() {
    // While open, the card is also owned by the stage's system layer, and would stay on screen
    // without this.
    _card->removeFromParent();
}

bool HouseInterstitial::call(std::string_view function, std::optional<int>) {
    if (function == "init" || function == "load")
        return load();
    if (function == "show")
        return show();
    if (function == "hide")
        return hide();
    throw std::invalid_argument("The interstitial extension has no function " + std::string(function));
}

bool HouseInterstitial::load() {
    if (_card->isOpen())
        return false;
    _ready = false;
    _card->load(_moviePath, [this](bool loaded) {
        _ready = loaded;
        status.emit(loaded ? "ADS_LOADED" : "ADS_FAILED_LOAD");
    });
    return true;
}

bool HouseInterstitial::show() {
    // The flag is cleared even when the movie then cannot be made, so another try needs a new
    // load.
    if (!std::exchange(_ready, false) || !_card->prepare()) {
        status.emit("ADS_NOT_AVAILABLE");
        return false;
    }
    _card->open();
    status.emit("ADS_SHOWN");
    return true;
}

bool HouseInterstitial::hide() {
    if (!_card->isOpen())
        return false;
    _card->close();
    status.emit("ADS_CLOSED");
    return true;
}

void HouseInterstitial::follow() {
    // Not through `hide`, so that a visit reports "ADS_CLICKED" without "ADS_CLOSED".
    _card->close();
    status.emit("ADS_CLICKED");
    Excursion::to(_address);
}

}  // namespace engine
