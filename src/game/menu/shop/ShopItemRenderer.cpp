/*
 * Builds a title panel and a body for goods once, and shows one of them for each item it is given.
 * Since the list reuses a row, show and showGoods must set whatever depends on the item, or a
 * trace of the former one would remain. The row keeps no item, only the index from the last call
 * of show, and the buy button passes that on.
 */
#include "game/menu/shop/ShopItemRenderer.h"

#include "engine/ui/Picture.h"
#include "game/menu/components/BrakkoButton.h"
#include "game/menu/components/GlowText.h"
#include "game/menu/components/ListFrame.h"
#include "game/menu/shop/BoosterGrade.h"

using namespace engine;
using namespace engine::ui;

namespace game {

namespace {

constexpr double TITLE_HEIGHT = 62;
constexpr double ROW_HEIGHT = 123;
/// Room for the list's scroll thumb.
constexpr double THUMB_ROOM = 20;
// Shared by name and description so that they line up, and clear of the widest icon, which ends at
// 43 + 104 = 147.
constexpr double TEXT_LEFT = 190;
constexpr Color TITLE_COLOR = 0x52FFEB;

TexturePtr glowing(std::string_view text) {
    return GlowText::createGlowText(text, 32);
}

// Each type leaves room for its neighbours. A free-run booster's icon sits at the top because the
// count box takes the bottom left, and a timed booster's ends at 22 + 80 = 102, just before the
// pips at 110. The default serves the chest; a title has its body hidden.
Placement iconPlacement(ShopItem::Type type) {
    switch (type) {
    case ShopItem::SIR_FREERUN: return {.width = 66, .height = 66, .left = 62, .top = 2};
    case ShopItem::SIR_BOOSTER: return {.width = 80, .height = 80, .left = 22, .centerY = 0};
    default: return {.width = 104, .height = 104, .left = 43, .centerY = 0};
    }
}

}  // namespace

double ShopItemRenderer::heightOf(const ShopItem& item) {
    return item.type == ShopItem::SIR_TITLE ? TITLE_HEIGHT : ROW_HEIGHT;
}

ShopItemRenderer::ShopItemRenderer(std::function<void(int)> buy) {
    const Placement frame{.left = 0, .right = THUMB_ROOM, .top = 0, .bottom = 0};
    _titlePanel = place<Container>(frame);
    _title = _titlePanel->place<Picture>({.centerX = 0, .centerY = 0});
    _body = place<Container>(frame);
    // Has to run before the lines below, which use the button that it creates.
    addBody();
    // The button itself stays silent because the shop plays one of two sounds, depending on
    // whether the item can be afforded.
    _buyButton->typeBtn = BrakkoButton::TYPE_NO_SOUND;
    // The index is read when the button is pressed, so a reused row reports the item it shows
    // then.
    _buyButton->onTriggered([this, buy = std::move(buy)] { buy(_index); });
}

void ShopItemRenderer::addBody() {
    const char* box = GameTheme::PANEL_WITH_DARK_HEX_BACKGROUND;
    _countBox = _body->place<Container>({.style = box, .width = 150, .height = 65, .left = 20, .bottom = 0});
    _count = _countBox->place<Picture>({.maxWidth = 130, .centerX = 0, .centerY = 0});
    // Placed without a position, which showGoods sets by the item's type.
    _icon = _body->place<Picture>({});
    _grade = _body->place<BoosterGrade>({.left = 110, .centerY = 0});
    _name = _body->place<Picture>({.maxWidth = 560, .left = TEXT_LEFT, .centerY = -22});
    _descr = _body->place<Picture>({.height = 34, .maxWidth = 420, .left = TEXT_LEFT, .centerY = 22});
    _descr->alpha = 0.8;

    // The buy button reaches 18 + 101 = 119 from the right edge, so a box at 126 leaves a gap of
    // 7.
    _priceBox =
        _body->place<Container>({.style = box, .width = 150, .height = 65, .right = 126, .bottom = 10});
    // Shifted to the left to leave the right side of the box to the cogwheel.
    _price = _priceBox->place<Picture>({.maxWidth = 86, .centerX = -24, .centerY = 0});
    _priceBox->place<Picture>({.width = 55, .height = 55, .right = 4, .centerY = 0},
                              GameTheme::texture("icons_cogwheel"));
    _buyButton = _body->place<BrakkoButton>(
        {.style = GameTheme::BUY_BUTTON, .width = 101, .height = 92, .right = 18, .top = 15});
}

void ShopItemRenderer::show(const ShopItem& item, int index, int rowCount) {
    _index = index;
    _titlePanel->visible = item.type == ShopItem::SIR_TITLE;
    _body->visible = !_titlePanel->visible;
    if (_body->visible) {
        // The frame depends on the row's place in the list, so it is chosen anew at each call, as
        // is the title's style below.
        _body->setStyle(listFrameStyle(index, rowCount));
        showGoods(item);
    } else {
        _titlePanel->setStyle(index == 0 ? GameTheme::SCROLL_TITLE_ITEM_TOP
                                         : GameTheme::SCROLL_TITLE_ITEM_MIDDLE);
        _title->setTexture(GlowText::createGlowText(item.name, 45, GlowText::DEFAULT_GLOW, TITLE_COLOR));
    }
}

void ShopItemRenderer::showGoods(const ShopItem& item) {
    _icon->setTexture(GameTheme::texture(item.icon));
    _icon->setPlacement(iconPlacement(item.type));
    _name->setTexture(glowing(item.name));
    _descr->setTexture(glowing(item.descr));

    _grade->visible = item.type == ShopItem::SIR_BOOSTER;
    // Set for other types too, whose grade of 0 lights no pip; the control is hidden for them in
    // any case.
    _grade->setGrade(item.grade);
    _countBox->visible = item.type == ShopItem::SIR_FREERUN;
    _count->setTexture(glowing(std::to_string(item.count)));
    // Without a price the button goes along with the box, so a booster at its highest grade keeps
    // its row but offers nothing to press.
    _priceBox->visible = _buyButton->visible = item.price.has_value();
    _price->setTexture(glowing(std::to_string(item.price.value_or(0))));
}

}  // namespace game
