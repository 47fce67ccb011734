/*
 * Offers a reward for watching a video. A tap on the free button passes the lock test, locks the
 * screen's guarded actions and sends the request; its callbacks release the lock, grant the
 * reward, or show and hide the info area.
 */
#include "game/menu/VideoOfferScreen.h"

#include "engine/display/Stage.h"
#include "game/menu/GameTheme.h"

using namespace engine;

namespace game {

namespace {
constexpr Color FREE_GLOW = 0x0B8A3A;
}

VideoOfferScreen::VideoOfferScreen() : MenuScreen(Header::None) {
    setSize(Stage::get().stageSize());
}

void VideoOfferScreen::retireInfo() {
    // Must come before the reset: without an info area `setInfoShown` returns at once, and the
    // button would go on blinking.
    setInfoShown(false);
    _infoArea.reset();
}

void VideoOfferScreen::addFreeButton(Request request, Action reward) {
    _viewAdButton = addButton(
        {.style = GameTheme::BUTTON_GREEN_MIDDLE, .centerX = 0}, "free",
        unlessLocked([this, request, reward = std::move(reward)] { requestVideo(request, reward); }));
    _viewAdButton->setGlowColor(FREE_GLOW);
    _viewAdButton->setDefaultIcon(GameTheme::texture("icons_health_white"));
    _viewAdButton->setBlink(true);
}

MenuScreen::Action VideoOfferScreen::unlessLocked(Action action) const {
    return [this, action = std::move(action)] {
        // Tested at each tap, not when the action is wrapped.
        if (!_btnLock)
            action();
    };
}

void VideoOfferScreen::requestVideo(Request request, const Action& reward) {
    // Locked before the request, so that a callback that comes within the call can still unlock
    // it.
    _btnLock = true;
    _request = (ApplifierManager::getInstance().*request)({
        .complete =
            [this, reward] {
                _btnLock = false;
                reward();
            },
        .failed = [this] { _btnLock = false; },
        .hideInfo = [this] { setInfoShown(false); },
        .showInfo = [this] { setInfoShown(true); },
    });
}

void VideoOfferScreen::onRemovedFromStage() {
    // The callbacks hold a plain `this`, so the request ends with the screen's stay on the stage.
    _request.cancel();
}

void VideoOfferScreen::setInfoShown(bool shown) {
    if (!_infoArea)
        return;
    if (shown)
        _infoArea->show();
    else
        _infoArea->hide();
    if (_viewAdButton)
        _viewAdButton->setBlink(shown);
}

}  // namespace game
