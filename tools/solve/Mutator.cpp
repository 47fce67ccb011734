/*
 * Changes a route at random within a window of x and then repairs it so that it can be played.
 * `vary` keeps the window in `_from` and `_to` for the other methods, applies one or more changes
 * to its own copy and lets `tidy` settle both thumbs. The changes may leave presses unsorted,
 * overlapping or too far right, so no route may be returned before `tidy` has run.
 */
#include "solve/Mutator.h"

#include <algorithm>

namespace solve {

namespace {
constexpr int TAP = 18;      // pixels of an ordinary press
constexpr int SPACING = 56;  // between presses: 100 ms at the top speed
constexpr int LIFT = 18;     // between a release and the next press
}  // namespace

Route Mutator::vary(Route route, int from, int to, int last) {
    _from = from;
    _to = std::max(from, to);
    do
        change(route);
    while (chance(0.4));
    for (auto& presses : route.presses)
        tidy(presses, last);
    return route;
}

void Mutator::change(Route& route) {
    auto& presses = route.presses[chance(0.65) ? JUMP : SHOOT];
    Press* press = pick(presses);
    const int x = between(_from, _to);
    // Without a press in the window the draw starts at 6, past the cases that use `press`.
    switch (between(press ? 0 : 6, 11)) {
    case 0: presses.erase(presses.begin() + (press - presses.data())); break;
    case 1:
    case 2:
    case 3:
        press->x = std::max(_from, press->x + (chance(0.5) ? between(-24, 24) : between(-110, 110)));
        break;
    case 4: press->hold = chance(0.3) ? TAP : std::max(TAP, press->hold + between(-150, 400)); break;
    case 5:
        std::erase_if(presses, [&, reach = between(100, 500)](const Press& p) {
            return p.x >= _from && std::abs(p.x - x) < reach;
        });
        [[fallthrough]];
    case 6:
    case 7:
    case 8: addJump(route, x); break;
    case 9:
    case 10: addShots(route, x); break;
    default: addJump(route, x); addShots(route, x + between(20, 260));
    }
}

void Mutator::addJump(Route& route, int x) {
    auto& jumps = route.presses[JUMP];
    if (chance(0.4)) {
        jumps.push_back({x, TAP});
        x += between(SPACING, 260);
    }
    jumps.push_back({x, chance(0.75) ? TAP : between(TAP, chance(0.5) ? 250 : 1000)});
}

void Mutator::addShots(Route& route, int x) {
    const int gap = between(SPACING, 110);
    for (int shot = 0, count = chance(0.6) ? 1 : between(2, 6); shot < count; ++shot)
        route.presses[SHOOT].push_back({x + shot * gap, TAP});
}

Press* Mutator::pick(std::vector<Press>& presses) {
    Press* chosen = nullptr;
    int seen = 0;
    // Takes the n-th press in the window with a chance of 1/n, which gives each the same share: of
    // three, the first stays with 1 * 1/2 * 2/3 = 1/3.
    for (Press& press : presses)
        if (press.x >= _from && press.x <= _to && between(0, seen++) == 0)
            chosen = &press;
    return chosen;
}

void Mutator::tidy(std::vector<Press>& presses, int last) const {
    std::stable_sort(presses.begin(), presses.end(),
                     [](const Press& a, const Press& b) { return a.x < b.x; });
    std::vector<Press> kept;
    for (Press press : presses) {
        // Presses left of `_from` pass unchecked, since the pilot may have played them and keeps
        // its place in the list by index.
        if (press.x >= _from) {
            press.hold = std::min(press.hold, last - press.x);
            if (press.hold < TAP || (!kept.empty() && press.x < kept.back().x + SPACING))
                continue;
            // A hold gives way to a later press, unless it has already begun.
            if (!kept.empty() && press.x < kept.back().end() + LIFT) {
                if (kept.back().x < _from)
                    continue;
                // The spacing leaves at least 56 - 18 = 38 pixels here, more than a tap. A press
                // at 100 held for 200, with the next one at 180, is cut to 180 - 18 - 100 = 62.
                kept.back().hold = press.x - LIFT - kept.back().x;
            }
        }
        kept.push_back(press);
    }
    presses = std::move(kept);
}

}  // namespace solve
