#pragma once

#include "game/menu/IBack.h"
#include "game/menu/MenuScreen.h"

namespace game {

/// The pause screen of a campaign level, with the live progress of its tasks.
class InGameMenu : public MenuScreen, public IBack {
public:
    /// The run calls it just before it shows the screen.
    static void initData();
    static void onContinuePressed();
    static void onExitPressed();

    void onBack() override;

protected:
    void initialize() override;
};

}  // namespace game
