#pragma once

#include "game/menu/IBack.h"
#include "game/menu/MenuScreen.h"
#include "game/menu/shop/ShopItem.h"

namespace engine::ui {
class List;
}

namespace game {

/// Where nuts buy surprise boxes, free-run boosters and booster upgrades.
class ShopMenu : public MenuScreen, public IBack {
public:
    /// `back` shows the screen to return to.
    static void show(Action back);
    /// Adds to the stock of a free-run booster, and saves.
    static void freerunApply(const std::string& id, int amount = 1);
    /// Whether the nuts suffice for some upgrade.
    static bool canUpdate();

    void onBack() override;

protected:
    void initialize() override;

private:
    void refreshBoosters();
    void itemSelected(int index);
    void grant(const ShopItem& item);

    std::vector<ShopItem> _itemList;
    std::shared_ptr<engine::ui::List> _list;
};

}  // namespace game
