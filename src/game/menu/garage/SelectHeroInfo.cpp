#include "game/menu/garage/SelectHeroInfo.h"

#include "engine/display/TextField.h"
#include "game/core/HeroManager.h"
#include "game/core/TokenItems.h"
#include "game/core/sounds/BrakkoSounds.h"

using namespace engine;

namespace game {

namespace {

void setCount(const MovieClip& card, std::string_view fieldName, int count) {
    if (const auto field =
            std::dynamic_pointer_cast<TextField>(SwfLoader::getChildByInstanceName(card, fieldName)))
        field->setText(std::to_string(count));
}

void showState(const AvatarLoader& avatar) {
    const HeroManager& heroes = HeroManager::get();
    MovieClip& card = *avatar.view();
    const bool chosen = avatar.id() == heroes.currentHero();
    const bool locked = !chosen && !heroes.allowHero(avatar.id());
    card.gotoAndStop(card.frameOf(chosen ? "selected" : locked ? "locked" : "unlocked").value_or(1));
    if (!locked)
        return;
    for (const auto& [token, count] : heroes.getRequiredList(avatar.id())) {
        setCount(card, "right", count);
        setCount(card, "left", TokenItems::get().getCount(token));
    }
}

}  // namespace

SelectHeroInfo::SelectHeroInfo()
    : SwfLoader("swf/menu/select_robots_bkg.swf"), _initialHero(HeroManager::get().currentHero()) {}

bool SelectHeroInfo::isHeroChanged() const {
    return HeroManager::get().currentHero() != _initialHero;
}

void SelectHeroInfo::addClip() {
    SwfLoader::addClip();
    for (const HeroData& hero : HeroManager::get().getHeroList())
        _showedAvatars.emplace_back([this](const AvatarLoader& avatar) { onAvatarLoaded(avatar); },
                                    [this](const AvatarLoader& avatar) { choose(avatar.id()); }, hero.url,
                                    hero.name);
    HeroManager::get().saveCurrentAllowHeroes();
}

void SelectHeroInfo::removeClip() {
    _showedAvatars.clear();
    SwfLoader::removeClip();
}

void SelectHeroInfo::onAvatarLoaded(const AvatarLoader& avatar) {
    _movieClip->addChild(avatar.view());
    showState(avatar);
}

void SelectHeroInfo::choose(const std::string& hero) {
    if (!HeroManager::get().allowHero(hero))
        return;
    HeroManager::get().setCurrentHero(hero);
    for (const AvatarLoader& avatar : _showedAvatars)
        if (avatar.view())
            showState(avatar);
    BrakkoSounds::get().selectCharaster();
}

}  // namespace game
