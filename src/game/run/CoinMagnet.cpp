/*
 * Pulls uncollected nuts in a strip at the screen's left towards the hero, and collects those
 * within his radius.
 */
#include "game/run/CoinMagnet.h"

#include "game/level_objects/Coins.h"
#include "game/run/GameState.h"
#include "game/run/Hero.h"

namespace game {

using namespace engine;

void CoinMagnet::pull(GameState& state, double seconds) const {
    if (!on)
        return;
    const Hero& hero = state.getHero();
    const double left = state.cameraLeft();
    state.forEachObject<Coins>([&](Coins& coin) {
        if (coin.collected() || coin.x() <= left || coin.x() >= left + xBound || coin.objName() != Coins::NUT)
            return;
        // In 0.1 s at 200 pixels per second a nut covers a fifth of a gap of 100; the cap of 1.0
        // prevents overshooting.
        const Point gap = hero.position() - coin.position();
        if (gap.length() < hero.radius())
            coin.collect();
        else
            coin.setPosition(coin.position() + gap * std::min(1.0, coinsSpeed * seconds / gap.length()));
    });
}

}  // namespace game
