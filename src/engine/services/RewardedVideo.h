#pragma once

#include "engine/runtime/Signal.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The client of a rewarded-video service. The host makes its back end a singleton.
class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;

    /// Answered later, by `initCompleted` or `initFailed`.
    virtual void init(std::string_view gameId) = 0;

    virtual std::vector<std::string> rewardItemKeys() const = 0;
    /// For the next video.
    virtual void setRewardItemKey(std::string_view key) = 0;

    /// A video can be shown now only when both hold.
    virtual bool canShowCampaigns() const = 0;
    virtual bool canShow() const = 0;
    /// The game is deactivated while the video is open, and activated after `didClose` unless the program is
    /// ending by then.
    virtual void show(bool muted) = 0;
    virtual void hide() = 0;

    Signal<> initCompleted;
    Signal<> initFailed;
    Signal<> willOpen;
    Signal<> didOpen;
    Signal<> videoStarted;
    /// The video was watched to its end. With the key of the reward item.
    Signal<std::string_view> videoCompleted;
    Signal<> willClose;
    Signal<> didClose;
};

}  // namespace engine
