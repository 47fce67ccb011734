/*
 * Translates between the game and the native ad extension. Commands go out as named calls on the
 * context; status strings come back, are matched to `Event` and leave through `reported`.
 */
#include "game/ads/KelvraWrapper.h"

#include "engine/runtime/Logger.h"

#include <algorithm>
#include <array>
#include <stdexcept>

using namespace engine;

namespace game {

namespace {

constexpr Logger logger{"KelvraWrapper"};
/// In the order of `KelvraWrapper::Event`.
constexpr std::array<std::string_view, 6> CODES{"ADS_LOADED", "ADS_FAILED_LOAD", "ADS_NOT_AVAILABLE",
                                                "ADS_SHOWN",  "ADS_CLOSED",      "ADS_CLICKED"};

}  // namespace

KelvraWrapper::KelvraWrapper(int adUnitId) : _context(NativeExtensions::get().createContext(EXTENSION_ID)) {
    if (!_context)
        throw std::runtime_error("Failed to create com.quorl.kelvra extension context");
    // Connected before "init" is called, so that a status raised during that call already finds
    // its handler.
    _status = _context->status.connect([this](std::string_view code) { onStatus(code); });
    _context->call("init", adUnitId);
    logger.info("kelvra initialized");
}

bool KelvraWrapper::show() {
    logger.info("KelvraWrapper::show is called");
    return _context->call("show");
}

void KelvraWrapper::hide() {
    logger.info("KelvraWrapper::hide is called");
    _context->call("hide");
}

void KelvraWrapper::onStatus(std::string_view code) const {
    logger.info("Kelvra: status event {0}", code);
    const auto found = std::find(CODES.begin(), CODES.end(), code);
    if (found == CODES.end())
        throw std::runtime_error("Unsupported event code " + std::string(code));
    // The position in CODES is the enum value: "ADS_CLOSED" stands at index 4, as does the
    // enumerator. A new event therefore needs the same place in both lists.
    reported.emit(static_cast<Event>(found - CODES.begin()));
}

}  // namespace game
