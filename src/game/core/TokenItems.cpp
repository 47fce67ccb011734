/*
 * Reads and changes the token counts that the player's profile holds; no count is kept here. Both
 * methods first check the token against the "tokenlist" parameters: an unknown one is logged,
 * reads as 0 and changes nothing. A change is saved before the hero manager is asked whether it
 * unlocked a hero.
 */
#include "game/core/TokenItems.h"

#include "engine/runtime/Logger.h"
#include "engine/runtime/Saturating.h"
#include "engine/runtime/Singletons.h"
#include "game/core/HeroManager.h"
#include "game/core/Main.h"
#include "game/core/PlayerData.h"
#include "game/shared/Params.h"

namespace game {

using namespace engine;

namespace {

constexpr Logger logger{"TokenItems"};

bool isListed(std::string_view token) {
    return Params::get()["tokenlist"].has(token);
}

}  // namespace

TokenItems& TokenItems::get() {
    return Singletons::get<TokenItems>();
}

int TokenItems::getCount(std::string_view token) const {
    if (!isListed(token)) {
        logger.error("Try get count unknown token");
        return 0;
    }
    return PlayerData::get().tokenCount(token);
}

void TokenItems::setCount(const std::string& token, int amount) {
    if (!isListed(token)) {
        logger.error("Try set count unknown token");
        return;
    }
    PlayerData& player = PlayerData::get();
    const int before = player.tokenCount(token);
    // With 3 held, an amount of 2 stores 5, and a negative amount takes tokens away. The old count
    // is kept because the hero manager below needs both.
    const int after = saturatingAdd(before, amount);
    player.tokenItems()[token] = after;
    player.save();
    if (const auto hero = HeroManager::get().getUnlockedHero(token, before, after))
        Main::logEvent("HeroUnlocked", {{"hero", *hero}});
}

}  // namespace game
