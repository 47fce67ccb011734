#pragma once

#include "game/menu/IBack.h"
#include "game/menu/MenuScreen.h"
#include "game/menu/trophies/TrophyItemRender.h"
#include "game/shared/AtlasLoader.h"

namespace game {

/// Every trophy: those found with their name and picture, the others as empty slots.
class TrophyMenu : public MenuScreen, public IBack {
public:
    static void show(Action toGarage);

    /// Only its buttons leave this screen.
    void onBack() override {}

protected:
    void initialize() override;

private:
    void addList();

    AtlasLoader _atlasLoader;
    std::vector<TrophyItemRender::Data> _trophyList;
};

}  // namespace game
