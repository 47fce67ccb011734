/*
 * Plays a route in a new attempt until it is won or has failed, and records how it went. `of`
 * gathers everything while the attempt is alive, because statistics, tasks and log come from the
 * running game; `describe` needs only the stored fields and works afterwards.
 */
#include "solve/Verdict.h"

#include "game/core/TaskManager.h"
#include "game/level_objects/Common.h"
#include "game/run/GameState.h"
#include "game/run/Hero.h"
#include "solve/Pilot.h"

#include <fmt/core.h>

namespace solve {

using namespace game;

namespace {

std::string describeProgress() {
    std::string text = fmt::format(
        "{} nuts", GameState::getLevelStatistic().getValueByActionType(LevelStatistic::DEACTIVATE, "coin"));
    if (const auto* tasks = TaskManager::get().getActiveTasks())
        for (const auto& [id, task] : *tasks)
            text += fmt::format(", {} {}/{}", id, task->getState().value().act, task->getState().value().exp);
    return text;
}

}  // namespace

Verdict Verdict::of(const std::filesystem::path& appFolder, const Course& course, const Route& route,
                    int delay) {
    Attempt attempt(appFolder, course);
    playtest::Driver& game = attempt.game();
    const Hero& hero = GameState::current().getHero();
    Pilot pilot(game);
    pilot.delay = delay;

    Verdict verdict{.preamble = attempt.preamble()};
    while (!pilot.hasWon() && !pilot.hasFailed()) {
        // Taken before the step, so the trace begins at the start and has one point for each frame
        // played: 2520 points make 42 seconds.
        verdict.trace.push_back(hero.position());
        pilot.playFrame(route);
        verdict.endCell = hero.x() / Common::CELL_SIZE;
        // Adds at most one hit a frame. Damage of 2 at once is listed over two frames, if the run
        // goes on.
        if (pilot.damage() > static_cast<double>(verdict.hits.size()))
            verdict.hits.push_back(verdict.endCell);
    }
    verdict.won = pilot.hasWon();
    verdict.hastyPresses = pilot.hastyPresses;
    verdict.seconds = static_cast<double>(verdict.trace.size()) / 60;
    verdict.progress = describeProgress();
    if (verdict.won)
        verdict.tasks = Attempt::tasksDone();
    // Warnings come before errors, and `describe` shows only the first of them all. `isClean` does
    // not look at them.
    verdict.complaints = game.warnings();
    verdict.complaints.insert(verdict.complaints.end(), game.errors().begin(), game.errors().end());
    return verdict;
}

std::string Verdict::describe() const {
    std::string text =
        won ? fmt::format("wins in {:.0f} s", seconds) : fmt::format("is dead or stuck at {:.1f}", endCell);
    for (const double cell : hits)
        text += fmt::format(", hit at {:.1f}", cell);
    if (hastyPresses > 0)
        text += fmt::format(", {} hasty presses", hastyPresses);
    text += "; " + progress;
    return complaints.empty() ? text : text + "; logs " + complaints.front();
}

}  // namespace solve
