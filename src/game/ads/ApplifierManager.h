#pragma once

#include "engine/services/ReachabilityMonitor.h"

#include <memory>
#include <string_view>

namespace game {

class SystemMenu;

/// Runs one request for a rewarded video: checks the network, talks the player through the lack of it, shows
/// the video and reports how it ended. The back key on any of its boxes cancels the request.
class ApplifierManager {
public:
    using Callback = std::function<void()>;

    /// Exactly one of the first two ends a request. All may come after the menu that asked has gone.
    struct Callbacks {
        Callback complete;  ///< the video was watched to its end
        Callback failed;
        Callback hideInfo;  ///< a box is about to open, which the menu's movie would cover
        Callback showInfo;
    };

    static ApplifierManager& getInstance();

    ApplifierManager();

    /// A request that still runs fails first.
    void showRegeneration(Callbacks callbacks);
    void showFourEnergy(Callbacks callbacks);
    void showUnlockLevel(Callbacks callbacks);

private:
    enum class State { Idle, Checking, Asking, InSettings, Waiting, Initialising, NoVideo, Video };

    void start(std::string_view rewardKey, Callbacks callbacks);
    void checkHTTP(bool available);
    void openWifiSetting();
    void onActivate();
    void showStep();
    void playVideo();
    void showNoVideo();
    void complete();
    void fail();
    /// Leaves nothing of the request running, and hands over its callbacks.
    Callbacks finish();

    void stopWaitConnection();
    void openBox(std::string_view titleKey, std::string_view textKey, Callback onOk, Callback onCancel);
    void closeBox();

    State _state = State::Idle;
    std::string_view _rewardKey;
    Callbacks _callbacks;
    Callback _showInfoOnReturn;  // owed to the activation that follows a video or the settings
    engine::ReachabilityMonitor _monitor;
    std::weak_ptr<SystemMenu> _box;
    engine::Subscription _boxDismissed;
    engine::Subscription _deadline;  // for the network to come up, or the video to open
    engine::Subscriptions _clientEvents;
    engine::Subscriptions _lifelong;
};

}  // namespace game
