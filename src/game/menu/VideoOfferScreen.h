#pragma once

#include "game/ads/ApplifierManager.h"
#include "game/menu/MenuScreen.h"
#include "game/menu/SwfLoader.h"

namespace game {

/// A screen with a movie, and a FREE button that asks for a rewarded video. Its buttons are locked for as
/// long as that request runs. The request ends without a word when the screen leaves the stage, so nothing
/// of it comes back to a screen that has gone.
class VideoOfferScreen : public MenuScreen {
protected:
    using Request = engine::Subscription (ApplifierManager::*)(ApplifierManager::Callbacks);

    /// As large as the stage, so that it can also be a pop-up.
    VideoOfferScreen();

    template <class Panel, class... Args>
    std::shared_ptr<Panel> addInfo(Args&&... args) {
        auto panel =
            SwfLoader::placeIn<Panel>(holder(), {.centerX = 0, .centerY = 0}, std::forward<Args>(args)...);
        _infoArea = panel;
        return panel;
    }
    /// Hides the movie for good.
    void retireInfo();

    /// `reward` runs only while the screen is on the stage.
    void addFreeButton(Request request, Action reward);
    Action unlessLocked(Action action) const;

    void onRemovedFromStage() override;

private:
    void requestVideo(Request request, const Action& reward);
    void setInfoShown(bool shown);

    std::shared_ptr<SwfLoader> _infoArea;
    std::shared_ptr<BrakkoButton> _viewAdButton;
    bool _btnLock = false;
    engine::Subscription _request;  // last, so that it ends before what its callbacks touch
};

}  // namespace game
