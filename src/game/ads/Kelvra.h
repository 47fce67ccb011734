#pragma once

#include "engine/runtime/Singletons.h"
#include "game/ads/KelvraWrapper.h"

#include <array>

namespace game {

/// The interstitial ads around runs. Without their extension none is ever shown.
class Kelvra {
public:
    static void init();
    static Kelvra& getInst() { return engine::Singletons::require<Kelvra>(); }

    /// Counts the start or the end of a level, and shows an ad when that count's period is full.
    /// True when one is now on screen; `adsClosed` will follow.
    bool show(bool levelStart = true);
    void hide();
    bool isShown() const { return _isShown; }

    /// It may come twice for an ad that was clicked, so a listener leaves at the first.
    engine::Signal<> adsClosed;

private:
    friend class engine::Singletons;
    Kelvra();

    void onEvent(KelvraWrapper::Event event);
    void onClicked();
    void endAd();

    std::optional<KelvraWrapper> _wrapper;
    bool _isShown = false;
    std::array<int, 2> _showCount{};  // level starts, level ends
    engine::Subscription _events;
    engine::Subscription _return;
};

}  // namespace game
