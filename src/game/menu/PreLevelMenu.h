#pragma once

#include <string>

#include "game/menu/IBack.h"
#include "game/menu/MenuScreen.h"

namespace game {

/// Between the map and a campaign level: its tasks, and the button that starts it.
class PreLevelMenu : public MenuScreen, public IBack {
public:
    /// Waits for the task icons, unless the screen shown now is left before they come. The level's tasks
    /// must have been activated.
    static void loadAndShow(const std::string& path);
    static void show(const std::string& path, bool retry);
    /// The analytics event for a start of the level last shown.
    static void reportLevelStart(bool retry);

    void onBack() override;

protected:
    void initialize() override;
};

}  // namespace game
