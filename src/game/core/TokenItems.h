#pragma once

#include <string>
#include <string_view>

namespace game {

/// The collectible tokens that unlock heroes.
class TokenItems {
public:
    static constexpr const char* BOOT = "blueboot";
    static constexpr const char* BIRD = "paperbird";

    static TokenItems& get();

    int getCount(std::string_view token) const;
    /// Despite its name it *adds* `amount`, and saves.
    void setCount(const std::string& token, int amount = 1);
};

}  // namespace game
