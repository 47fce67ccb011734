#pragma once

#include "game/menu/results/ResultScreen.h"

namespace game {

class FreerunResultPanel;

/// After a free run: its score against the best one. A new best is saved as soon as the screen shows.
class FreeRunResultMenu : public ResultScreen {
public:
    /// A negative score keeps the last run's result. A chest opens the surprise box at once.
    static void initData(int score = -1, bool chestTaken = false);

protected:
    void initialize() override;
    void toMap() override;
    /// Without a life it opens the lives pop-up.
    void retry() override;
    void hideForPopUp() override;
    void refreshAfterPopUp() override;

private:
    std::shared_ptr<FreerunResultPanel> _panel;
};

}  // namespace game
