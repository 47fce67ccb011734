#pragma once

#include "game/menu/IBack.h"
#include "game/menu/VideoOfferScreen.h"

namespace game {

/// A star gate, of an act or of the free run. Enough stars open it, and so does a video.
class UnlockLevelMenu : public VideoOfferScreen, public IBack {
public:
    /// For a campaign level behind a gate, or `MainMenu::FREERUN`.
    static void show(const std::string& levelPath);

    void onBack() override;

protected:
    void initialize() override;

private:
    /// The step that opens the gate. `gateLevel` is empty for the free run.
    Action unlocking(const std::string& gateLevel, const char* way);
    void offerLives();
};

}  // namespace game
