#pragma once

#include <functional>
#include <map>
#include <string>

namespace game {

/// Something that a surprise box can hold.
struct Prize {
    /// The pack of nuts that a box holds when nothing else is left.
    static constexpr const char* FALLBACK = "small_nuts";

    /// All of them, by key: free-run boosters, packs of nuts, hero tokens and trophies.
    static std::map<std::string, Prize> prizeApplier();
    /// Draws a key by the weights of the parameters, among what the player can still use. Empty when there
    /// is nothing of the kind.
    static std::string calcPrize();

    std::function<void()> grant;  ///< saves the profile
    std::string name;
    std::string descr;
};

}  // namespace game
