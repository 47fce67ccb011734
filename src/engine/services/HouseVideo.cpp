/*
 * Shows a house clip as a rewarded video. A clip that reaches its last frame reports the reward
 * key before it closes, while a tap on its close zone or an outside call of `hide` closes it
 * without a reward.
 */
#include "engine/services/HouseVideo.h"

#include "engine/runtime/Runtime.h"
#include "engine/services/HouseAd.h"

namespace engine {

HouseVideo::HouseVideo(std::string moviePath, std::vector<std::string> rewardItemKeys)
    : _moviePath(std::move(moviePath)),
      _rewardItemKeys(std::move(rewardItemKeys)),
      _clip(std::make_shared<HouseAd>()) {
    _clipEvents += _clip->closeTapped.connect([this] { hide(); });
    _clipEvents += _clip->ended.connect([this] {
        videoCompleted.emit(_rewardItemKey);
        hide();
    });
}

HouseVideo::~HouseVideo() {
    _clip->removeFromParent();
}

void HouseVideo::init(std::string_view) {
    _clip->load(_moviePath, [this](bool loaded) { (loaded ? initCompleted : initFailed).emit(); });
}

bool HouseVideo::canShowCampaigns() const {
    return _clip->isLoaded();
}

bool HouseVideo::canShow() const {
    return !_clip->isOpen();
}

void HouseVideo::show(bool) {
    // The movie is made before the first signal, so a refused or failed show emits nothing.
    if (!canShowCampaigns() || !canShow() || !_clip->prepare())
        return;
    willOpen.emit();
    _clip->open();
    didOpen.emit();
    videoStarted.emit();
    // The clip plays inside the game and takes no focus from it, so the deactivation is emitted by
    // hand, and `hide` emits its counterpart.
    Runtime::get().deactivated.emit();
}

void HouseVideo::hide() {
    if (!_clip->isOpen())
        return;
    willClose.emit();
    _clip->close();
    didClose.emit();
    // A video closed as the program ends leaves the player nowhere to come back to.
    if (!Runtime::get().exitStatus())
        Runtime::get().activated.emit();
}

}  // namespace engine
