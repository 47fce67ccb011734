#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace solve {

/// One touch, keyed to the hero's x in pixels.
struct Press {
    int x = 0;
    int hold = 0;  ///< how far the hero runs until it ends

    int end() const { return x + hold; }
};

enum Thumb { JUMP, SHOOT, THUMBS };

/// What the two thumbs do in one run, each in order of x.
struct Route {
    /// Reads the touches of a script that `toScript` wrote.
    static Route fromScript(std::string_view script);
    /// The touches as lines of a playtest script.
    std::string toScript() const;

    std::size_t pressCount() const { return presses[JUMP].size() + presses[SHOOT].size(); }

    std::array<std::vector<Press>, THUMBS> presses;
};

}  // namespace solve
