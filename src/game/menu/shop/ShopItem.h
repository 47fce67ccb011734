#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

/// One row of the shop, as the profile now stands.
struct ShopItem {
    enum Type { SIR_TITLE, SIR_CHEST, SIR_FREERUN, SIR_BOOSTER };

    /// The surprise box, the free-run boosters and the upgrades, each group under its title.
    static std::vector<ShopItem> all();

    bool isAffordable() const;

    Type type = SIR_TITLE;
    std::string id;
    std::string name;
    std::string descr;
    std::string icon;               ///< in the menu atlas
    std::optional<unsigned> price;  ///< none when the row sells nothing
    int grade = 0;                  ///< the next one, of a timed booster
    int count = 0;                  ///< in stock, of a free-run booster
};

}  // namespace game
