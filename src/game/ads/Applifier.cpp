/*
 * Wraps the rewarded-video client: it logs the client's notifications and passes the ones the game
 * needs on as its own signals. `init` creates the single instance and has to come before
 * `getInst`. The constructor then starts the client, whose answer sets `isInit` and is announced
 * by `initComplete` or `initFailed`.
 */
#include "game/ads/Applifier.h"

#include "engine/audio/SoundManager.h"
#include "engine/runtime/Logger.h"
#include "engine/services/RewardedVideo.h"
#include "game/core/Main.h"
#include "game/shared/Assert.h"

#include <algorithm>

using namespace engine;

namespace game {

namespace {
constexpr Logger logger{"Applifier"};
}

void Applifier::init() {
    assertThat(!Singletons::find<Applifier>(), "second time initialization");
    Singletons::create<Applifier>();
}

// The arguments of the notification are dropped, so signals of different types fit the same kind
// of action. `text` is kept as a bare pointer and must outlive the subscription, as a string
// literal does.
template <class... Args>
void Applifier::listen(Signal<Args...>& notification, const char* text, std::function<void()> action) {
    _notifications += notification.connect([text, action = std::move(action)](Args...) {
        logger.info(text);
        if (action)
            action();
    });
}

Applifier::Applifier() : _client(Singletons::require<RewardedVideo>()) {
    listen(_client.initCompleted, "Applifier initialized", [this] {
        // Set before the signal, because `ApplifierManager::showStep` reads it in answer and would
        // otherwise start the client again.
        _isInit = true;
        initComplete.emit();
    });
    listen(_client.initFailed, "Applifier init failed", [this] {
        _isInit = false;
        initFailed.emit();
    });
    listen(_client.willOpen, "Applifier will open");
    listen(_client.didOpen, "Applifier did open", [this] {
        Main::logEvent("Applifier shown");
        didOpen.emit();
    });
    listen(_client.videoStarted, "Applifier video started", [] { Main::logEvent("Applifier click"); });
    listen(_client.videoCompleted, "Applifier video reward", [this] {
        // The game is still in the background, and what the reward brings is to be reported.
        Main::getInst().startFlurrySession();
        videoCompleted.emit();
    });
    listen(_client.willClose, "Applifier will close");
    listen(_client.didClose, "Applifier did close", [this] { didClose.emit(); });
    // Comes last, so that even an answer given during the call finds its listeners.
    initClient();
}

void Applifier::initClient() {
    _client.init(build::VIDEO_GAME_ID);
}

// The key is passed on only if the client lists it. Otherwise the log names the known keys, joined
// by commas.
void Applifier::setRewardKey(std::string_view key) {
    const std::vector<std::string> keys = _client.rewardItemKeys();
    if (std::ranges::find(keys, key) != keys.end())
        return _client.setRewardItemKey(key);
    std::string allowed;
    for (const std::string& known : keys)
        allowed += (allowed.empty() ? "" : ",") + known;
    logger.error("unknown reward key: {0} allowed: {1}", key, allowed);
}

bool Applifier::canShow() const {
    return _client.canShowCampaigns() && _client.canShow();
}

void Applifier::show() {
    // The client gets the mute setting as it is at this moment; later changes are not passed on
    // here.
    _client.show(SoundManager::get().masterMute());
}

void Applifier::hide() {
    _client.hide();
}

}  // namespace game
