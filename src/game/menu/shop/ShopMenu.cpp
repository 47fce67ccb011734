/*
 * Lists the goods and sells them. A press goes from the row to itemSelected, which checks the
 * price, then to grant, which hands over the goods and takes the nuts, and last to
 * refreshBoosters, which rebuilds the rows. The list reads _itemList by index, so the vector and
 * the row count have to agree. The way back lies in a shared ShopVisit, because show stores it
 * before it asks for the screen.
 */
#include "game/menu/shop/ShopMenu.h"

#include "engine/runtime/Logger.h"
#include "engine/runtime/Saturating.h"
#include "engine/ui/List.h"
#include "game/core/Main.h"
#include "game/core/PlayerData.h"
#include "game/core/sounds/BrakkoSounds.h"
#include "game/menu/MenuHeader.h"
#include "game/menu/MenuState.h"
#include "game/menu/shop/ShopItemRenderer.h"
#include "game/menu/surprise_box/SurpriseBox.h"
#include "game/run/BoosterManager.h"

#include <algorithm>
#include <cstdint>

using namespace engine;

namespace game {

namespace {

constexpr Logger logger{"ShopMenu"};

struct ShopVisit {
    std::function<void()> back;
};

// Lists every booster, the one bought with its new grade and the others with -1.
void reportUpgrade(const ShopItem& item) {
    Analytics::Properties properties{{"type", item.id}};
    for (const auto& booster : BoosterManager::get().getAllBoosters().members())
        properties.push_back({booster.key, booster.key == item.id ? item.grade : -1});
    Main::logEvent("Upgrade", properties);
}

/// Reaches the store with the next save.
void addToStock(const std::string& id, int amount) {
    int& stock = PlayerData::get().freeRunBoosters()[id];
    stock = saturatingAdd(stock, amount);
}

}  // namespace

void ShopMenu::show(Action back) {
    Singletons::get<ShopVisit>().back = std::move(back);
    MenuHeader::setTitleIcon("screen_name_shop_menu");
    MenuState::current("Shop menu work only in MenuState").showScreen(MenuState::SHOP);
}

void ShopMenu::freerunApply(const std::string& id, int amount) {
    addToStock(id, amount);
    PlayerData::get().save();
}

// Builds the rows itself, so no shop need be open. A chest or free-run booster within reach does
// not count, nor does a booster at its highest grade, which has no price.
bool ShopMenu::canUpdate() {
    return std::ranges::any_of(ShopItem::all(), [](const ShopItem& item) {
        return item.type == ShopItem::SIR_BOOSTER && item.isAffordable();
    });
}

void ShopMenu::onBack() {
    // Taken out before it runs, so a second press finds nothing to call, and an action that opens
    // the shop again can store a new way back.
    if (const Action back = std::exchange(Singletons::get<ShopVisit>().back, nullptr))
        back();
}

void ShopMenu::initialize() {
    _list = holder().place<ui::List>(
        {.style = GameTheme::PANEL_NO_BACKGROUND, .left = 36, .right = 24, .top = 4, .bottom = 0});
    _list->setRows<ShopItemRenderer>(
        [this] { return std::make_shared<ShopItemRenderer>([this](int index) { itemSelected(index); }); },
        [this](ShopItemRenderer& row, int index) { row.show(_itemList[index], index, _list->rowCount()); });
    _list->setRowHeights([this](int index) { return ShopItemRenderer::heightOf(_itemList[index]); });
    addButton(Slot::Left, "back", [this] { onBack(); });
    // Needs the list, which it refreshes, and must come before the row count, since the callbacks
    // above index into the items that it loads.
    refreshBoosters();
    _list->setRowCount(_itemList.size());
}

void ShopMenu::refreshBoosters() {
    header().updateHeader();
    // The row count can stay as it is, because a purchase changes what rows say but adds or
    // removes none. References into the old vector end here.
    _itemList = ShopItem::all();
    _list->refresh();
}

void ShopMenu::itemSelected(int index) {
    // Points into _itemList, so it must not be used after refreshBoosters has replaced the vector.
    const ShopItem& item = _itemList[index];
    logger.info("Buy upgrade {0} is called", item.id);
    if (!item.isAffordable())
        return BrakkoSounds::get().menuClickUnavailibleButton();
    BrakkoSounds::get().clickOnBuyButton();
    grant(item);
    refreshBoosters();
}

void ShopMenu::grant(const ShopItem& item) {
    PlayerData& player = PlayerData::get();
    // Signed before it is negated below: as a 32-bit unsigned number, minus 300 would be
    // 4294966996. Reading the price relies on itemSelected having checked isAffordable.
    const auto price = static_cast<std::int64_t>(*item.price);
    // The price is taken last, once what it buys is there: a box that cannot be shown costs nothing.
    if (item.type == ShopItem::SIR_CHEST) {
        // Holds a copy of the price, since the item may be gone when this runs. If the shop is
        // gone too, the nuts are still taken and only the refresh is left out.
        const auto pay = [price, link = std::weak_ptr(sharedAs<ShopMenu>())] {
            PlayerData::get().addGears(-price);
            if (const auto shop = link.lock())
                shop->refreshBoosters();
        };
        if (SurpriseBox::show({}, pay))
            whenPopUpCloses([this] { header().updateHeader(); });
        // Keeps the chest from reaching the charge at the end, as `pay` already takes its price.
        return;
    }
    if (item.type == ShopItem::SIR_BOOSTER) {
        reportUpgrade(item);
        // The row carries the grade on offer, which now becomes the one owned.
        player.boosters()[item.id] = item.grade;
    }
    if (item.type == ShopItem::SIR_FREERUN)
        addToStock(item.id, 1);
    player.addGears(-price);
}

}  // namespace game
