#pragma once

#include "engine/ui/Container.h"
#include "game/menu/shop/ShopItem.h"

namespace engine::ui {
class Picture;
}

namespace game {

class BoosterGrade;
class BrakkoButton;

/// A row of the shop's list, which uses it again for other items.
class ShopItemRenderer : public engine::ui::Control {
public:
    static double heightOf(const ShopItem& item);

    /// `buy` gets the index last shown.
    explicit ShopItemRenderer(std::function<void(int index)> buy);

    void show(const ShopItem& item, int index, int rowCount);

private:
    using PicturePtr = std::shared_ptr<engine::ui::Picture>;

    void addBody();
    void showGoods(const ShopItem& item);

    int _index = -1;
    engine::ui::ControlPtr _titlePanel;
    engine::ui::ControlPtr _body;
    engine::ui::ControlPtr _countBox;
    engine::ui::ControlPtr _priceBox;
    PicturePtr _title;
    PicturePtr _icon;
    PicturePtr _name;
    PicturePtr _descr;
    PicturePtr _count;
    PicturePtr _price;
    std::shared_ptr<BoosterGrade> _grade;
    std::shared_ptr<BrakkoButton> _buyButton;
};

}  // namespace game
