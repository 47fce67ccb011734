#pragma once

#include "game/menu/IBack.h"
#include "game/menu/VideoOfferScreen.h"

namespace game {

class regenerationInfoView;

/// The pop-up for a player without a life: counts down to the next, offers some for a video, and closes by
/// itself once they are full.
class RegenerationMenu : public VideoOfferScreen, public IBack {
public:
    /// `closed` may be empty. It runs once, after the pop-up has gone.
    static std::shared_ptr<RegenerationMenu> show(Action closed);

    explicit RegenerationMenu(Action closed) : _prepare(std::move(closed)) {}

    void onBack() override { close(); }

protected:
    void initialize() override;

private:
    void startRefreshing();
    void refresh();
    /// Whether the lives are full.
    bool closeSoonIfFull();
    void close();

    Action _prepare;
    std::shared_ptr<regenerationInfoView> _slots;
    engine::Subscriptions _slotEvents;
    engine::Subscription _updateProgressTimer;
    engine::Subscription _delayCloseTimer;
};

}  // namespace game
