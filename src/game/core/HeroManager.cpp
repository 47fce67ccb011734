/*
 * Knows the heroes and decides who may be played. The roster is read once from the parameters and
 * not changed afterwards, so pointers and references into it last as long as the manager. Token
 * counts come from TokenItems, while the chosen and opened heroes are kept in PlayerData and saved
 * with each change.
 */
#include "game/core/HeroManager.h"

#include "engine/runtime/Singletons.h"
#include "game/core/PlayerData.h"
#include "game/core/TokenItems.h"
#include "game/shared/Params.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

HeroData readHero(const std::string& name, Record record) {
    // The presence of the key "default" marks a default hero; its value is not read.
    HeroData hero{name, record.has("default"), {}, record.text("url", ""), record.text("herourl", "")};
    const Record required = record["required"];
    for (const auto& [token, count] : required.members())
        hero.required.push_back({token, required.integer(token)});
    return hero;
}

}  // namespace

HeroManager& HeroManager::get() {
    return Singletons::get<HeroManager>();
}

HeroManager::HeroManager() {
    for (const auto& [name, record] : Params::get()["herolist"].members())
        _roster.push_back(readHero(name, record));
}

const HeroData& HeroManager::getHeroData(std::string_view hero) const {
    // Static, because a reference to it is returned for an unknown hero.
    static const HeroData NOBODY;
    const HeroData* data = find(hero);
    return data ? *data : NOBODY;
}

const std::vector<HeroData::Requirement>& HeroManager::getRequiredList(std::string_view hero) const {
    return getHeroData(hero).required;
}

std::string HeroManager::getDefault() const {
    const auto found = std::ranges::find_if(_roster, &HeroData::isDefault);
    return found == _roster.end() ? "" : found->name;
}

bool HeroManager::allowHero(std::string_view hero) const {
    const auto isMet = [](const HeroData::Requirement& requirement) {
        return TokenItems::get().getCount(requirement.token) >= requirement.count;
    };
    const HeroData* data = find(hero);
    // An unknown hero is refused; a known one without requirements is allowed, as all_of is true
    // for an empty list.
    return data && (data->isDefault || std::ranges::all_of(data->required, isMet));
}

std::optional<std::string> HeroManager::getUnlockedHero(std::string_view token, int before, int after) const {
    for (const HeroData& hero : _roster)
        for (const HeroData::Requirement& requirement : hero.required)
            if (requirement.token == token && before < requirement.count && after >= requirement.count)
                return hero.name;
    return std::nullopt;
}

std::string HeroManager::currentHero() const {
    const std::optional<std::string>& chosen = PlayerData::get().hero().currentHero;
    // A stored choice that the roster no longer lists gives way to the default, but stays in the
    // profile.
    return chosen && find(*chosen) ? *chosen : getDefault();
}

// The name is stored unchecked; currentHero compares it with the roster when reading.
void HeroManager::setCurrentHero(const std::string& hero) {
    PlayerData::get().hero().currentHero = hero;
    PlayerData::get().save();
}

// The list is rebuilt from the present token counts, so a hero whose requirements are no longer
// met drops out of it.
void HeroManager::saveCurrentAllowHeroes() {
    std::vector<std::string> opened;
    for (const HeroData& hero : _roster)
        if (!hero.isDefault && allowHero(hero.name))
            opened.push_back(hero.name);
    PlayerData::get().hero().openedHero = std::move(opened);
    PlayerData::get().save();
}

const HeroData* HeroManager::find(std::string_view hero) const {
    const auto found = std::ranges::find(_roster, hero, &HeroData::name);
    return found == _roster.end() ? nullptr : &*found;
}

}  // namespace game
