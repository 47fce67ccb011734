#pragma once

#include "engine/services/RewardedVideo.h"

#include <memory>

namespace engine {

class HouseAd;

/// Stands in for a rewarded-video service, with a silent house clip that can be watched out or closed early.
class HouseVideo : public RewardedVideo {
public:
    HouseVideo(std::string moviePath, std::vector<std::string> rewardItemKeys);
    ~HouseVideo() override;

    void init(std::string_view gameId) override;
    std::vector<std::string> rewardItemKeys() const override { return _rewardItemKeys; }
    void setRewardItemKey(std::string_view key) override { _rewardItemKey = key; }
    bool canShowCampaigns() const override;
    bool canShow() const override;
    void show(bool muted) override;
    void hide() override;

private:
    std::string _moviePath;
    std::vector<std::string> _rewardItemKeys;
    std::string _rewardItemKey;
    std::shared_ptr<HouseAd> _clip;
    Subscriptions _clipEvents;
};

}  // namespace engine
