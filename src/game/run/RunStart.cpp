/*
 * Places the hero when built, then holds and frees him around the start animation, unless a start
 * offset was given.
 */
#include "game/run/RunStart.h"

#include "game/core/Main.h"
#include "game/core/sounds/BrakkoSounds.h"
#include "game/level_objects/Common.h"
#include "game/run/GameState.h"
#include "game/run/Hero.h"
#include "game/run/ILevel.h"

#include <algorithm>
#include <cmath>

namespace game {

RunStart::RunStart(GameState& state) : _state(state) {
    constexpr double MAX_OFFSET = 1e5;  // cells; further out the solver's numbers are too coarse
    Hero& hero = _state.getHero();
    hero.setY(_state.getLevel().getHeroStartY());
    const double offset = Main::getInst().getStartOffset();
    // NaN stands for no offset, so 0 is a real one and skips the hold too.
    _startWithOffset = !std::isnan(offset);
    if (_startWithOffset)
        hero.setX(std::clamp(offset, -MAX_OFFSET, MAX_OFFSET) * Common::CELL_SIZE);
}

void RunStart::startAnimationStart(double x) {
    if (_startWithOffset)
        return;
    Hero& hero = _state.getHero();
    hero.setX(x);
    hero.waitStart(true);
    BrakkoSounds::get().background(false);
}

void RunStart::startAnimationFinish() {
    Hero& hero = _state.getHero();
    // Without a hold, as after a start offset, there is nothing to free and the music was not
    // stopped here.
    if (!hero.isWaiting())
        return;
    hero.waitStart(false);
    BrakkoSounds::get().background();
}

}  // namespace game
