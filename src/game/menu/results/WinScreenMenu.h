#pragma once

#include "game/menu/results/ResultScreen.h"

namespace game {

class TaskBoard;

/// After a campaign level was won: its tasks, with the new stars lighting up.
class WinScreenMenu : public ResultScreen {
public:
    /// With `showChest`, the first way out that the player takes leads through the surprise box.
    static void initData(bool showChest);

protected:
    void initialize() override;
    void toMap() override;
    void retry() override;

private:
    /// False when none is due. `then` does not run when the back key removes the box.
    bool openChest(void (WinScreenMenu::*then)());

    std::shared_ptr<TaskBoard> _board;
};

}  // namespace game
