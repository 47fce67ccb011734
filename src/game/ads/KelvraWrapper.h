#pragma once

#include "engine/services/NativeExtensions.h"

namespace game {

/// The interstitial-ad extension, with its status codes as events.
class KelvraWrapper {
public:
    static constexpr const char* EXTENSION_ID = "com.quorl.kelvra";

    enum Event { ADS_LOADED, ADS_FAILED_LOAD, ADS_NOT_AVAILABLE, ADS_SHOWN, ADS_CLOSED, ADS_CLICKED };

    /// Throws when the extension is missing, so a wrapper that exists always has its context.
    explicit KelvraWrapper(int adUnitId);

    /// Whether an ad is now on screen.
    bool show();
    void hide();
    /// Asks for the next ad.
    bool load() { return _context->call("load"); }

    engine::Signal<Event> reported;

private:
    void onStatus(std::string_view code) const;

    std::unique_ptr<engine::ExtensionContext> _context;
    engine::Subscription _status;
};

}  // namespace game
