/*
 * Plays one attempt from start to end and improves the route just ahead of the hero as it goes.
 * `improve` alternates `improveStretch`, which looks for a better variation, with 240 pixels of
 * real play, which cannot be taken back. `judge` scores a variation through `tryOut`, where a
 * forked process runs `playAhead` and sends its outcome through a pipe, so the game, pilot and
 * goal of this process stay where they were.
 */
#include "solve/Search.h"

#include "game/run/GameState.h"
#include "game/run/Hero.h"

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

namespace solve {

using namespace game;

namespace {

constexpr int STRIDE = 240;  // pixels played between two rounds of search
constexpr double HIT = 1000;
constexpr double HIT_WHEN_OFF_THE_BEAT = 300;
constexpr double PRESS = 0.4;

int heroX() {
    return engine::toInt(GameState::current().getHero().x());
}

}  // namespace

Search::Search(Attempt& attempt, Goal goal, const Settings& settings)
    : _attempt(attempt),
      _goal(std::move(goal)),
      _settings(settings),
      _pilot(attempt.game()),
      _mutator(settings.seed) {}

Route Search::improve(Route route) {
    (void)_attempt.game().stepUntil([] { return !GameState::current().getHero().isWaiting(); });
    malloc_trim(0);  // a fork costs in proportion to the memory held
    while (!_pilot.hasWon() && !_pilot.hasFailed()) {
        improveStretch(route, heroX());
        _pilot.playTo(route, heroX() + STRIDE);
    }
    return route;
}

void Search::improveStretch(Route& route, int x) {
    const int reach = 600 + 200 * _settings.effort;
    const int horizon = x + reach + 200;
    const int last = engine::toInt(_attempt.level().length) - 60;
    const double missedBefore = _goal.missed(x - 60);

    Outcome best = judge(route, horizon, -1e18);
    // Asked anew in each round, so the limit falls once `best` is unhurt: at effort 2 from 440
    // tries to as few as 12.
    const auto patience = [&] {
        const int tries = best.harm > 0 ? 220 : best.missed > missedBefore ? 45 : _goal.isRestless() ? 25 : 6;
        return tries * _settings.effort;
    };
    // Changes begin beyond what the hero covers within the slack, at about 9 pixels a frame for
    // the top speed: with a slack of 3, from x + 29.
    for (int tries = 0; tries < patience(); ++tries) {
        // The nearest presses are about to be played, so they get the most thought.
        Route variation =
            _mutator.vary(route, x + 2 + 9 * _settings.slack, x + (tries % 3 == 0 ? reach / 2 : reach), last);
        const Outcome outcome = judge(variation, horizon, best.score);
        // A tie is accepted, which lets the route drift to where a better one may be near.
        if (outcome.score < best.score)
            continue;
        // A gain worth more than two presses buys time: after 40 tries the count goes back to 20.
        if (outcome.score > best.score + 2 * PRESS)
            tries /= 2;
        best = outcome;
        route = std::move(variation);
    }
}

Search::Outcome Search::judge(const Route& route, int horizon, double scoreToBeat) {
    Outcome outcome = tryOut(route, horizon, 0);
    outcome.score -= HIT * outcome.harm + PRESS * static_cast<double>(route.pressCount());
    for (const int delay : {-_settings.slack, _settings.slack}) {
        // Harm can only lower the score, so once it is below the mark the remaining runs are
        // skipped.
        if (delay == 0 || outcome.score < scoreToBeat)
            break;
        const double harm = tryOut(route, horizon, delay).harm;
        outcome.score -= HIT_WHEN_OFF_THE_BEAT * harm;
        outcome.harm += harm;
    }
    return outcome;
}

Search::Outcome Search::tryOut(const Route& route, int horizon, int delay) {
    int ends[2];
    if (pipe(ends) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe");
    const pid_t copy = fork();
    Outcome outcome;
    if (copy == 0) {
        outcome = playAhead(route, horizon, delay);
        // `_exit` leaves out the exit handlers and buffered output that the copy shares with its
        // parent.
        _exit(write(ends[1], &outcome, sizeof outcome) == sizeof outcome ? 0 : 1);
    }
    // If the parent kept this end open, its `read` would wait forever for a copy that died without
    // an answer.
    close(ends[1]);
    const bool answered = copy > 0 && read(ends[0], &outcome, sizeof outcome) == sizeof outcome;
    close(ends[0]);
    if (copy > 0)
        waitpid(copy, nullptr, 0);
    if (!answered)
        throw std::runtime_error("a copy of the game has crashed near x " + std::to_string(heroX()));
    return outcome;
}

// Belongs in the copy only, as it uses up the run and leaves the pilot's delay set. Faults from
// before the start do not count. From 1000 with the horizon at 2200, a hit at 1600 gives a harm of
// 2 - 600 / 1230 = 1.51.
Search::Outcome Search::playAhead(const Route& route, int horizon, int delay) {
    constexpr int STEP = 30;
    const int start = heroX();
    const double faults = _pilot.damage() + _pilot.hastyPresses;
    const auto hurt = [&] { return _pilot.hasFailed() || _pilot.damage() + _pilot.hastyPresses > faults; };
    _pilot.delay = delay;
    while (heroX() < horizon && !hurt() && !_pilot.hasWon())
        _pilot.playTo(route, heroX() + STEP);
    // A later hit is a lesser one, which leads the search through a stretch hazard by hazard.
    const double harm = hurt() ? 2 - static_cast<double>(heroX() - start) / (horizon + STEP - start) : 0;
    return {_goal.points(), harm, _goal.missed(heroX() - 60)};
}

}  // namespace solve
