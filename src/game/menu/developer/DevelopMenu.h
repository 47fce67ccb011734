#pragma once

#include "engine/ui/Control.h"

namespace game {

class MainMenu;

/// The developer's pop-up over the map: starts any level file, and tries out dialogs, ads and cheats.
class DevelopMenu : public engine::ui::Control {
public:
    /// The map's movie is hidden until the pop-up has gone, however it closes.
    static void show(const std::shared_ptr<MainMenu>& map);

    explicit DevelopMenu(std::weak_ptr<MainMenu> map) : _mainMenu(std::move(map)) {}

protected:
    void initialize() override;
    void onRemovedFromStage() override;

private:
    void addLevelList(Control& panel);
    void addButtons(Control& panel);
    void startLevel(const std::string& fileName);
    void close();

    std::weak_ptr<MainMenu> _mainMenu;
    engine::Subscription _selections;
};

}  // namespace game
