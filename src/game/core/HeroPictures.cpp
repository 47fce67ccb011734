/*
 * Picks which hero's variant of a picture is used, going by names that end in a mark and a hero.
 * Both `showChosen` overloads make two passes: the first collects the heroes that own something in
 * the holder, the second compares each owner with the one hero chosen from them. Objects and bones
 * without a hero of the roster keep whatever visibility they had.
 */
#include "game/core/HeroPictures.h"

#include <algorithm>
#include <set>

#include "engine/movie/MovieClip.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/ArmatureBone.h"
#include "game/core/HeroManager.h"

namespace game {

using namespace engine;

std::string HeroPictures::nameOf(std::string_view picture,
                                 const std::function<bool(const std::string&)>& has) {
    const auto named = [&](const std::string& hero) { return std::string(picture) + MARK + hero; };
    return named(chosen([&](const std::string& hero) { return has(named(hero)); }));
}

std::string_view HeroPictures::heroOf(std::string_view name) {
    // The last mark counts, so "a@b@pip" belongs to "pip". The result is a view into `name` and
    // must not outlive its characters.
    const std::size_t mark = name.rfind(MARK);
    if (mark == std::string_view::npos)
        return {};
    const std::string_view hero = name.substr(mark + 1);
    return HeroManager::get().getHeroData(hero).name.empty() ? std::string_view() : hero;
}

std::string HeroPictures::chosen(const std::function<bool(const std::string& hero)>& has) {
    const HeroManager& heroes = HeroManager::get();
    const std::string current = heroes.currentHero();
    // The default hero is returned without asking `has`, so a caller cannot take the result as
    // proof that such a picture exists.
    return has(current) ? current : heroes.getDefault();
}

void HeroPictures::showChosen(const MovieClip& movie) {
    std::set<std::string, std::less<>> owners;
    movie.visitAll([&](DisplayObject& object) {
        if (const std::string_view owner = heroOf(object.name); !owner.empty())
            owners.emplace(owner);
    });
    // With no owned object there is nothing to choose between, and the roster's current hero is
    // not looked up.
    if (owners.empty())
        return;
    const std::string hero = chosen([&](const std::string& hero) { return owners.contains(hero); });
    movie.visitAll([&](DisplayObject& object) {
        if (const std::string_view owner = heroOf(object.name); !owner.empty())
            object.visible = owner == hero;
    });
}

void HeroPictures::showChosen(Armature& armature) {
    std::set<std::string, std::less<>> owners;
    for (const ArmatureBone& bone : armature.bones())
        if (const std::string_view owner = heroOf(bone.name()); !owner.empty())
            owners.emplace(owner);
    if (owners.empty())
        return;
    const std::string hero = chosen([&](const std::string& hero) { return owners.contains(hero); });
    for (ArmatureBone& bone : armature.bones())
        if (const std::string_view owner = heroOf(bone.name()); !owner.empty())
            bone.setVisible(owner == hero);
}

}  // namespace game
