/*
 * Fills the service slots that the game reaches through interfaces or extension IDs with
 * implementations that run locally. `Application` calls it after the runtime and stage exist and
 * before `Main::create` and the start-up chains, which already look up the `OfferWall`.
 */
#include "app/StandIns.h"

#include "engine/runtime/Runtime.h"
#include "engine/services/DeviceExtension.h"
#include "engine/services/FileAnalytics.h"
#include "engine/services/HouseInterstitial.h"
#include "engine/services/HouseVideo.h"
#include "engine/services/LocalOfferWall.h"
#include "game/ads/AndroidTrinkets.h"
#include "game/ads/Applifier.h"
#include "game/ads/KelvraWrapper.h"

namespace app {

using namespace engine;
using namespace game;

void installStandIns() {
    // The first type is the interface that callers ask for, the second the class that answers.
    Singletons::adopt<Analytics, FileAnalytics>(Runtime::get().homeFolder() / "analytics.jsonl");
    Singletons::adopt<OfferWall, LocalOfferWall>();
    Singletons::adopt<RewardedVideo, HouseVideo>("swf/ads/house_clip.swf",
                                                 std::vector{std::string(Applifier::KEY_REGENERAION),
                                                             std::string(Applifier::KEY_FOUR_ENERGY),
                                                             std::string(Applifier::KEY_UNLOCK_LEVEL)});

    // What is registered is a factory without captures, so it depends on nothing local to this
    // function.
    NativeExtensions::get().install(KelvraWrapper::EXTENSION_ID, [] {
        return std::make_unique<HouseInterstitial>("swf/ads/house_card.swf", std::string(build::STORE_URL));
    });
    NativeExtensions::get().install(AndroidTrinkets::EXTENSION_ID, [] {
        // Pairs each request name with the address that belongs to it.
        return std::make_unique<DeviceExtension>(
            DeviceExtension::Addresses{{AndroidTrinkets::SHOW_WIFI, std::string(build::NETWORK_SETTINGS_URL)},
                                       {AndroidTrinkets::OPEN_RATE_US, std::string(build::STORE_URL)}});
    });
}

}  // namespace app
