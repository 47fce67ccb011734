/*
 * Draws the prize of a surprise box and knows how to hand each one over. calcPrize picks a key by
 * weight, leaving out tokens and trophies that the player has no more use for. prizeApplier maps
 * the keys to a name, a description and an action, so the keys of the weights must match those it
 * builds. The one exception is "collectible", which is exchanged for the name of a trophy before
 * it is returned.
 */
#include "game/menu/surprise_box/Prize.h"

#include "engine/runtime/Logger.h"
#include "engine/runtime/Runtime.h"
#include "game/core/HeroManager.h"
#include "game/core/PlayerData.h"
#include "game/core/TokenItems.h"
#include "game/core/localization/Local.h"
#include "game/menu/shop/ShopMenu.h"
#include "game/run/BoosterManager.h"
#include "game/run/hud/FreeRunBusterBar.h"
#include "game/shared/Params.h"

#include <algorithm>
#include <cstdint>

using namespace engine;

namespace game {

namespace {

constexpr Logger logger{"SurpriseBox"};
/// The draw key that stands for any trophy.
constexpr std::string_view COLLECTIBLE = "collectible";

std::vector<Record> trophies() {
    return Params::get()["trophy"]["list"].items();
}

bool isOwned(Record trophy) {
    return PlayerData::get().profile().trophy.contains(trophy.text("name"));
}

/// How many more its hero needs; negative past that.
std::int64_t tokensMissing(const std::string& token) {
    // Goes from the token to its hero and from there to the hero's requirement. With 5 needed and
    // 3 held the result is 2; a token without a requirement counts as 0 needed, so 3 held give -3.
    const std::string hero = Params::get()["tokenlist"][token].text("hero", "");
    const auto& required = HeroManager::get().getRequiredList(hero);
    const auto need = std::ranges::find(required, token, &HeroData::Requirement::token);
    // Apart by as much as two counts, so in 64 bits.
    return std::int64_t{need == required.end() ? 0 : need->count} - TokenItems::get().getCount(token);
}

void addNuts(int count) {
    PlayerData::get().addGears(count);
}

void addToken(const std::string& token) {
    TokenItems::get().setCount(token, 1);
    // Only an exact match counts: a result below zero means that the need was already exceeded.
    if (tokensMissing(token) == 0)
        Params::setBlinkGarage(true);
}

void addTrophy(const std::string& name) {
    PlayerData::get().trophy().insert(name);
    PlayerData::get().save();
}

std::string nutsDescription(int count) {
    constexpr std::string_view MARK = "{0}";
    std::string text = Local::get("add %s nuts");
    // Replaces each mark in the text; the key's own %s plays no part. The search goes on from the
    // number just written, which cannot contain the mark, so the loop ends.
    for (auto at = text.find(MARK); at != std::string::npos; at = text.find(MARK, at))
        text.replace(at, MARK.size(), std::to_string(count));
    return text;
}

/// False for a token that its hero has enough of.
bool checkToken(const std::string& key) {
    // Keys outside the token list, such as nuts and boosters, pass.
    return !Params::get()["tokenlist"].has(key) || tokensMissing(key) > 0;
}

/// False for a trophy once all are owned.
bool checkCollectible(const std::string& key) {
    // An empty trophy list counts as all owned, so chooseCollectible is not reached without a
    // trophy to choose.
    return key != COLLECTIBLE || !std::ranges::all_of(trophies(), isOwned);
}

// Starts at a random trophy and walks on, past the end to the beginning, until one is not owned.
// Of four trophies with 3 and 0 owned, a start at 3 gives number 1. The fallback is reached only
// if a whole round finds none.
std::string chooseCollectible() {
    const std::vector<Record> all = trophies();
    const std::size_t first = Runtime::get().random().index(all.size());
    for (std::size_t step = 0; step < all.size(); ++step)
        if (const Record trophy = all[(first + step) % all.size()]; !isOwned(trophy))
            return trophy.text("name");
    logger.error("unexpected choose collectible");
    return Prize::FALLBACK;
}

}  // namespace

// Each action holds its own copy of the count or key, so it can run after the records read here
// are gone. Where two groups share a key, the later group's prize replaces the earlier one.
std::map<std::string, Prize> Prize::prizeApplier() {
    std::map<std::string, Prize> prizes;
    for (const char* id : {FreeRunBusterBar::HEATSTART, FreeRunBusterBar::MULTISCORE}) {
        const Record booster = BoosterManager::get().getBoosterByType(id);
        prizes[id] = {[id] { ShopMenu::freerunApply(id); }, booster.text("name", ""),
                      booster.text("box_descr", "")};
    }
    const Record packs = Params::get()["chest"]["cogs_count"];
    for (const auto& pack : packs.members()) {
        const int count = packs.integer(pack.key);
        prizes[pack.key] = {[count] { addNuts(count); }, Local::get(pack.key), nutsDescription(count)};
    }
    for (const auto& token : Params::get()["tokenlist"].members())
        prizes[token.key] = {[key = token.key] { addToken(key); }, Local::get(token.key),
                             Local::get(token.value.text("descr"))};
    for (const Record trophy : trophies()) {
        const std::string& key = trophy.text("name");
        prizes[key] = {[key] { addTrophy(key); }, Local::get(key), Local::get(trophy.text("descr"))};
    }
    return prizes;
}

// Weights of 10 and 30 are stored under their ends, 10 and 40. A draw of 0 to 9 then finds the
// first and 10 to 39 the second, as upper_bound takes the first end above the draw. An entry left
// out takes no room, so the others share its chance in proportion.
std::string Prize::calcPrize() {
    const Record weights = Params::get()["chest"]["probability"];
    std::map<std::size_t, std::string> keysByEnd;  // the weights, laid end to end
    std::size_t total = 0;
    // A weight of 0 must be skipped, since it would leave the end unchanged and overwrite the key
    // stored there before.
    for (const auto& entry : weights.members())
        if (const int weight = weights.integer(entry.key);
            weight > 0 && checkToken(entry.key) && checkCollectible(entry.key))
            keysByEnd[total += static_cast<std::size_t>(weight)] = entry.key;
    // With nothing left to draw the key is empty, and no draw is made from a range of 0, for which
    // the lookup below would find no entry.
    if (total == 0)
        return {};
    const std::string& key = keysByEnd.upper_bound(Runtime::get().random().index(total))->second;
    return key == COLLECTIBLE ? chooseCollectible() : key;
}

}  // namespace game
