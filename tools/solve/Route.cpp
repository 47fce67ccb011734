/*
 * Converts between presses with a length and script lines that wait for an x and then put a thumb
 * down or lift it. Both directions number the thumbs from 1.
 */
#include "solve/Route.h"

#include "solve/Pilot.h"

#include <fmt/core.h>

#include <map>
#include <sstream>

namespace solve {

Route Route::fromScript(std::string_view script) {
    Route route;
    std::istringstream lines{std::string(script)};
    int x = 0;
    for (std::string line; std::getline(lines, line);) {
        // Thumb 1 is index 0; any number but 1 or 2 makes `at` throw.
        const auto thumb = [&](std::size_t at) -> auto& {
            return route.presses.at(std::stoul(line.substr(at)) - 1);
        };
        // Lines of other kinds, such as the closing wait for the menu, are passed over. A press of
        // thumb 1 after `until x>=100`, released after `until x>=118`, becomes {100, 18}.
        if (line.starts_with("until x>="))
            x = std::stoi(line.substr(9));
        else if (line.starts_with("press "))
            thumb(6).push_back({x, 0});
        else if (line.starts_with("release ") && !thumb(8).empty())
            thumb(8).back().hold = x - thumb(8).back().x;
    }
    return route;
}

std::string Route::toScript() const {
    // The map merges both thumbs into one rising order of x, and touches at the same x share one
    // wait.
    std::map<int, std::string> touchesAt;
    for (const Thumb thumb : {JUMP, SHOOT}) {
        for (const Press& press : presses[thumb]) {
            touchesAt[press.x] +=
                fmt::format("press {} {} {}\n", thumb + 1, THUMB_PLACES[thumb].x, THUMB_PLACES[thumb].y);
            touchesAt[press.end()] += fmt::format("release {}\n", thumb + 1);
        }
    }
    std::string script;
    for (const auto& [x, touches] : touchesAt)
        script += fmt::format("until x>={}\n{}", x, touches);
    return script;
}

}  // namespace solve
