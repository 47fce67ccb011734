#pragma once

#include "engine/services/NativeExtensions.h"

namespace engine {

class HouseAd;

/// Stands in for an interstitial-ad extension: "init", "load", "show" and "hide" work on a house card.
/// Each showing uses up what was loaded.
class HouseInterstitial : public ExtensionContext {
public:
    /// A click on the card leads to `address`.
    HouseInterstitial(std::string moviePath, std::string address);
    ~HouseInterstitial() override;

    bool call(std::string_view function, std::optional<int> argument) override;

private:
    bool load();
    bool show();
    bool hide();
    void follow();

    std::string _moviePath;
    std::string _address;
    std::shared_ptr<HouseAd> _card;
    bool _ready = false;
    Subscriptions _taps;
};

}  // namespace engine
