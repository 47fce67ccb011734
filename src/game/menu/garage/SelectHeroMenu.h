#pragma once

#include "game/menu/IBack.h"
#include "game/menu/MenuScreen.h"

namespace game {

class SelectHeroInfo;

/// The garage, where the player chooses the hero that runs.
class SelectHeroMenu : public MenuScreen, public IBack {
public:
    /// `back` may be empty. It runs on the way to the map.
    static void show(Action back);

    /// Only its buttons leave this screen.
    void onBack() override {}

protected:
    void initialize() override;

private:
    void toMap();
    void toTrophies();
    void reportHeroChange() const;

    std::shared_ptr<SelectHeroInfo> _infoArea;
};

}  // namespace game
