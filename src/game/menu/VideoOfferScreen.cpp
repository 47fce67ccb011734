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
        if (!_btnLock)
            action();
    };
}

void VideoOfferScreen::requestVideo(Request request, const Action& reward) {
    const auto whileAlive = [link = std::weak_ptr(sharedAs<VideoOfferScreen>())](auto step) {
        return [link, step] {
            if (const auto screen = link.lock())
                step(*screen);
        };
    };
    const auto unlock = whileAlive([](VideoOfferScreen& screen) { screen._btnLock = false; });
    _btnLock = true;
    (ApplifierManager::getInstance().*request)({
        .complete =
            [unlock, reward] {
                unlock();
                reward();
            },
        .failed = unlock,
        .hideInfo = whileAlive([](VideoOfferScreen& screen) { screen.setInfoShown(false); }),
        .showInfo = whileAlive([](VideoOfferScreen& screen) { screen.setInfoShown(true); }),
    });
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
