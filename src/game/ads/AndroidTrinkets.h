#pragma once

#include "engine/services/NativeExtensions.h"

namespace game {

/// The system pages that the game opens over itself. Made for one call.
class AndroidTrinkets {
public:
    static constexpr const char* EXTENSION_ID = "com.quorl.AndroidTrinketsExtension";
    static constexpr const char* SHOW_WIFI = "showWIFI";
    static constexpr const char* OPEN_RATE_US = "OpenRateUs";

    /// Throws when the extension is missing.
    AndroidTrinkets();

    void showWIFI() { call(SHOW_WIFI); }
    void openRateUs() { call(OPEN_RATE_US); }

private:
    void call(std::string_view function);

    std::unique_ptr<engine::ExtensionContext> _context;
};

}  // namespace game
