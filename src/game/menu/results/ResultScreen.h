#pragma once

#include "game/menu/IBack.h"
#include "game/menu/MenuScreen.h"

namespace game {

/// What the three screens after a run share: a way to the map at the left and on the back key, and a retry at
/// the right.
class ResultScreen : public MenuScreen, public IBack {
public:
    void onBack() final;

protected:
    ResultScreen();

    virtual void toMap() = 0;
    virtual void retry() = 0;

    /// Asks for the ad at the end of a level, and runs `next` once no ad is showing. Nothing else starts
    /// meanwhile.
    void afterInterstitial(Action next);

private:
    engine::Subscription _adClosed;
};

}  // namespace game
