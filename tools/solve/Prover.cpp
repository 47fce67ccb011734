/*
 * Checks by replay that a course can be won and its tasks done, and searches for a better route
 * where the stored one fails. `prove` settles the win first, because that route is the starting
 * point for tasks without a file and its verdict fills `_tasksDone`. Each candidate, stored or
 * found, is judged by `Verdict::of` in a fresh game before `store` writes it.
 */
#include "solve/Prover.h"

#include "engine/runtime/Package.h"
#include "game/core/Campaign.h"

#include <fmt/core.h>

#include <fstream>

namespace fs = std::filesystem;

namespace solve {

using namespace game;

namespace {

void say(const std::string& name, const std::string& text) {
    fmt::print("{}: {}\n", name, text);
    std::fflush(stdout);
}

}  // namespace

Prover::Prover(fs::path appFolder, fs::path routesFolder, Course course, int maxEffort)
    : _appFolder(std::move(appFolder)),
      _routesFolder(std::move(routesFolder)),
      _course(std::move(course)),
      _maxEffort(maxEffort) {
    const Attempt attempt(_appFolder, _course);
    // A course that matches no campaign level keeps `_tasks` empty and has only the win to prove.
    for (const CampaignLevel& level : Campaign::get().getAllLevels())
        if (level.level == _course.name)
            _tasks = level.tasks;
}

bool Prover::prove() {
    bool proven = proveWin();
    // `proveTask` stands first in the `&&`, so one failed task does not keep the others from being
    // tried.
    if (proven)
        for (const TaskRecord& task : _tasks)
            proven = proveTask(task) && proven;
    if (_course.module.empty())
        say(_course.name, "a hero left alone " + Verdict::of(_appFolder, _course, {}).describe());
    say(_course.name, proven ? "PROVEN" : "NOT PROVEN");
    return proven;
}

bool Prover::proveWin() {
    Route route = load(_course.name);
    // Judges before it searches: with `_maxEffort` 2 there are up to three verdicts and two
    // searches, each search starting from the last result. With 0 the stored route is only
    // checked.
    for (int effort = 1;; ++effort) {
        const Verdict verdict = Verdict::of(_appFolder, _course, route);
        if (effort > 1 || route.pressCount() > 0)
            say(_course.name, verdict.describe());
        if (verdict.isClean() && isForgiving(route)) {
            // Needed even for an unchanged route, since this also records the tasks it does.
            store(_course.name, route, verdict);
            return true;
        }
        if (effort > _maxEffort)
            return false;
        route = search(route, {}, {_course.slack, effort, static_cast<std::uint64_t>(effort)});
    }
}

bool Prover::proveTask(const TaskRecord& task) {
    const std::string name = _course.name + "_" + task.id;
    const fs::path file = _routesFolder / (name + ".txt");
    // A route stored earlier in this run does the task too, so a file of its own is not needed.
    // Removing a file that does not exist is no error.
    if (_tasksDone.contains(task.id)) {
        fs::remove(file);
        return true;
    }
    Route route = load(fs::exists(file) ? name : _course.name);
    for (int effort = 1;; ++effort) {
        const Verdict verdict = Verdict::of(_appFolder, _course, route);
        const bool done =
            std::count(verdict.tasks.begin(), verdict.tasks.end(), task.id) > 0 && verdict.isClean();
        if (effort > 1 || done)
            say(name, verdict.describe());
        if (done)
            store(name, route, verdict);
        if (done || effort > _maxEffort)
            return done;
        // The slack is 0, as a task route need not work early or late. The id has to start with a
        // number, or `stoull` throws.
        route = search(route, {task}, {0, effort, std::stoull(task.id) + static_cast<std::uint64_t>(effort)});
    }
}

bool Prover::isForgiving(const Route& route) const {
    for (const int delay : {-_course.slack, _course.slack}) {
        if (delay == 0)
            continue;
        // Off the beat only the win counts; hits are allowed.
        if (const Verdict verdict = Verdict::of(_appFolder, _course, route, delay); !verdict.won) {
            say(_course.name, fmt::format("{:+} frames off the beat it {}", delay, verdict.describe()));
            return false;
        }
    }
    return true;
}

Route Prover::search(Route route, const std::vector<TaskRecord>& tasks,
                     const Search::Settings& settings) const {
    Attempt attempt(_appFolder, _course);
    return Search(attempt, Goal(attempt.level(), tasks), settings).improve(std::move(route));
}

Route Prover::load(const std::string& name) const {
    const fs::path file = _routesFolder / (name + ".txt");
    return fs::exists(file) ? Route::fromScript(engine::asText(engine::readFile(file))) : Route{};
}

void Prover::store(const std::string& name, const Route& route, const Verdict& verdict) {
    _tasksDone.insert(verdict.tasks.begin(), verdict.tasks.end());
    fs::create_directories(_routesFolder);
    std::ofstream(_routesFolder / (name + ".txt"))
        << "# Written by tools/solve: " << verdict.describe() << '\n'
        << verdict.preamble << route.toScript() << "until x>=" << engine::toInt(verdict.trace.back().x)
        << "\nuntil state=menu 1000\n";
}

}  // namespace solve
