/*
 * Builds the shop's rows from the chest and booster records and from the player's profile. Each
 * row is a snapshot: counts, grades and prices do not follow a purchase, so the caller has to ask
 * for the list again. A missing price marks a row that cannot be bought, such as a title or a
 * booster at its highest grade.
 */
#include "game/menu/shop/ShopItem.h"

#include "engine/runtime/Saturating.h"
#include "game/core/PlayerData.h"
#include "game/core/localization/Local.h"
#include "game/run/BoosterManager.h"
#include "game/run/hud/FreeRunBusterBar.h"
#include "game/shared/Params.h"

using namespace engine;

namespace game {

namespace {

// A negative price becomes 0 before the cast, which would otherwise turn -5 into a number above
// four billion.
std::optional<unsigned> priceOf(Record record) {
    if (!record["price"])
        return std::nullopt;
    return static_cast<unsigned>(std::max(record.integer("price"), 0));
}

ShopItem title(const char* id, std::string_view textKey) {
    return {.id = id, .name = Local::get(textKey)};
}

// The values are matched to the fields by position, so their order must follow the declaration in
// ShopItem.
ShopItem described(ShopItem::Type type, const std::string& id, Record record) {
    return {type,           id, record.text("name", ""), record.text("descr", ""), record.text("UIicon", ""),
            priceOf(record)};
}

ShopItem chest() {
    ShopItem item = described(ShopItem::SIR_CHEST, "chest", Params::get()["chest"]);
    // The chest's record holds text keys, which are looked up here; the texts of the boosters are
    // used as they stand.
    item.name = Local::get(item.name);
    item.descr = Local::get(item.descr);
    return item;
}

ShopItem freeRunBooster(const std::string& id) {
    ShopItem item = described(ShopItem::SIR_FREERUN, id, BoosterManager::get().getBoosterByType(id));
    item.count = PlayerData::get().freeRunBoosterCount(id);
    return item;
}

ShopItem upgrade(const std::string& id, Record booster) {
    ShopItem item = described(ShopItem::SIR_BOOSTER, id, booster);
    // Only a grade that the lifetime lists has a price, so that none is sold past the highest.
    item.grade = saturatingAdd(PlayerData::get().boosterGrade(id), 1);
    // Replaces the price that described() read from the booster itself. With grade 2 owned, the
    // row offers grade 3 at the price under "3" in the lifetime.
    item.price = priceOf(booster["lifetime"][std::to_string(item.grade)]);
    return item;
}

}  // namespace

std::vector<ShopItem> ShopItem::all() {
    std::vector<ShopItem> items{
        title("chest_title", "CHEST ITEM"),           chest(),
        title("freerun_title", "FREERUN BOOSTERS"),   freeRunBooster(FreeRunBusterBar::HEATSTART),
        freeRunBooster(FreeRunBusterBar::MULTISCORE), title("booster_title", "BOOSTER UPGRADES")};
    // Boosters marked as countable get no upgrade row.
    for (const auto& [id, booster] : BoosterManager::get().getAllBoosters().members())
        if (booster.text("countable", "") != "yes")
            items.push_back(upgrade(id, booster));
    return items;
}

bool ShopItem::isAffordable() const {
    // Nuts that exactly equal the price are enough.
    return price && *price <= PlayerData::get().gears();
}

}  // namespace game
