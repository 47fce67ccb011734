#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct HeroData {
    struct Requirement {
        std::string token;
        int count = 0;
    };

    std::string name;
    bool isDefault = false;
    std::vector<Requirement> required;
    std::string url;      ///< the garage's avatar movie
    std::string herourl;  ///< the animation file of a run
};

/// The roster of heroes: which the player may use, and which is in use.
class HeroManager {
public:
    static HeroManager& get();
    HeroManager();

    /// In the order of the parameters file.
    const std::vector<HeroData>& getHeroList() const { return _roster; }
    /// An empty record for a name that the roster lacks.
    const HeroData& getHeroData(std::string_view hero) const;
    const std::vector<HeroData::Requirement>& getRequiredList(std::string_view hero) const;
    bool isDefault(std::string_view hero) const { return getHeroData(hero).isDefault; }
    /// Empty when no hero is marked so.
    std::string getDefault() const;

    bool allowHero(std::string_view hero) const;
    /// The first hero whose requirement of that token a gain from `before` to `after` has just met.
    std::optional<std::string> getUnlockedHero(std::string_view token, int before, int after) const;

    /// The default hero while none of the roster is chosen.
    std::string currentHero() const;
    /// Saves. It does not ask `allowHero`.
    void setCurrentHero(const std::string& hero);
    void saveCurrentAllowHeroes();

private:
    const HeroData* find(std::string_view hero) const;

    std::vector<HeroData> _roster;
};

}  // namespace game
