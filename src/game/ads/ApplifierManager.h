#pragma once

#include "engine/runtime/Subscription.h"
#include "engine/services/ReachabilityMonitor.h"

#include <memory>
#include <string_view>

namespace game {

class SystemMenu;

/// Runs one request for a rewarded video: checks the network, talks the player through the lack of it, shows
/// the video and reports how it ended. The back key on any of its boxes cancels the request.
///
/// The menu that asks holds the request by its handle. Once the handle ends, no callback of the request runs
/// any more, and the request winds down without a word: its box closes, the polling and the deadlines stop,
/// and a video that plays for it closes without its reward.
class ApplifierManager {
public:
    using Callback = std::function<void()>;

    /// Exactly one of the first two ends a request whose handle is held. None runs once it is not.
    struct Callbacks {
        Callback complete;  ///< the video was watched to its end
        Callback failed;
        Callback hideInfo;  ///< a box is about to open, which the menu's movie would cover
        Callback showInfo;
    };

    static ApplifierManager& getInstance();

    ApplifierManager();

    /// A request that still runs fails first.
    engine::Subscription showRegeneration(Callbacks callbacks);
    engine::Subscription showFourEnergy(Callbacks callbacks);
    engine::Subscription showUnlockLevel(Callbacks callbacks);

private:
    enum class State { Idle, Checking, Asking, InSettings, Waiting, Initialising, NoVideo, Video };

    /// The manager's end of a request's handle. It lives while the request runs, and after that for as long
    /// as its `showInfo` is owed to an activation.
    struct Request : engine::Subscription::Link {
        explicit Request(ApplifierManager& manager) : manager(manager) {}
        void cancelled() noexcept override;

        ApplifierManager& manager;
    };

    /// A `showInfo` that the activation after a video or the settings brings.
    struct OwedShowInfo {
        std::shared_ptr<Request> request;
        Callback showInfo;
    };

    engine::Subscription start(std::string_view rewardKey, Callbacks callbacks);
    /// The asking menu let go of `request`.
    void drop(const Request& request);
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
    std::shared_ptr<Request> _request;  // while one runs
    Callbacks _callbacks;
    OwedShowInfo _showInfoOnReturn;
    engine::ReachabilityMonitor _monitor;
    std::weak_ptr<SystemMenu> _box;
    engine::Subscription _boxDismissed;
    engine::Subscription _deadline;  // for the network to come up, or the video to open
    engine::Subscriptions _clientEvents;
    engine::Subscriptions _lifelong;
};

}  // namespace game
