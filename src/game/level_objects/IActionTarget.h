#pragma once

#include <string_view>

namespace game {

/// What a button can act on.
class IActionTarget {
public:
    static constexpr std::string_view DEACTIVATE = "deactivate";

    virtual ~IActionTarget() = default;

    virtual void apply(std::string_view actionId) = 0;

protected:
    /// Logs any other id.
    static bool isDeactivate(std::string_view actionId);
};

}  // namespace game
