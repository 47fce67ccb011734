#pragma once

#include "game/menu/results/ResultScreen.h"

namespace game {

class YouLoosePanel;

/// After a campaign level was lost: the life that it cost.
class LooseScreenMenu : public ResultScreen {
public:
    static void initData();

protected:
    void initialize() override;
    void toMap() override;
    /// Without a life it opens the lives pop-up.
    void retry() override;
    void hideForPopUp() override;
    void refreshAfterPopUp() override;

private:
    std::shared_ptr<YouLoosePanel> _panel;
};

}  // namespace game
