/*
 * Turns a route into touches on the running game, frame by frame. `playFrame` compares the hero's
 * x with the next edge of each thumb, sends the touches that are due and then steps the game;
 * `playTo` repeats this until a place or a decision is reached. Each thumb keeps its place in the
 * route by index, so presses it has passed must not be added or removed between calls.
 */
#include "solve/Pilot.h"

#include "game/run/GameState.h"
#include "game/run/Hero.h"
#include "playtest/Driver.h"

namespace solve {

using namespace game;

namespace {
constexpr int STUCK_FRAMES = 300;  // longer than the countdown, and than the way back from a hit
}

void Pilot::playTo(const Route& route, double x) {
    while (!hasWon() && !hasFailed() && GameState::current().getHero().x() < x)
        playFrame(route);
}

void Pilot::playFrame(const Route& route) {
    const Hero& hero = GameState::current().getHero();
    for (const Thumb thumb : {JUMP, SHOOT})
        moveThumb(thumb, route.presses[thumb], hero.x() - delay * hero.calcSpeed() / 60);
    // Has to come before `_furthest` is raised, or the count would never return to 0.
    _framesWithoutProgress = hero.x() > _furthest + 1 ? 0 : _framesWithoutProgress + 1;
    _furthest = std::max(_furthest, hero.x());
    _game.step();
}

bool Pilot::hasWon() const {
    return GameState::getState() && GameState::current().isFinishing();
}

bool Pilot::hasFailed() const {
    // The first test guards `current()`, as the run may be gone.
    return !GameState::getState() || GameState::current().getHero().isDead() ||
           _framesWithoutProgress > STUCK_FRAMES;
}

double Pilot::damage() const {
    return GameState::getLevelStatistic().getValueByActionType(LevelStatistic::HERO, "damage");
}

void Pilot::moveThumb(Thumb thumb, const std::vector<Press>& presses, double x) {
    ThumbState& state = _thumbs[thumb];
    // A press takes two rounds, down at `x` and up at `end()`. The loop lets both happen in one
    // frame when the hero has passed both.
    while (state.next < presses.size() &&
           x >= (state.down ? presses[state.next].end() : presses[state.next].x)) {
        state.down = !state.down;
        if (state.down) {
            hastyPresses +=
                _game.frame() - std::exchange(state.pressedAt, _game.frame()) < MIN_FRAMES_BETWEEN_PRESSES;
            _game.press(thumb + 1, THUMB_PLACES[thumb]);
        } else {
            _game.release(thumb + 1);
            ++state.next;
        }
    }
}

}  // namespace solve
