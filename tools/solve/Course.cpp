/*
 * Lists the courses and brings a fresh game to the start of one. `Course::all` takes levels and
 * modules from the parameter file. An `Attempt` first writes a module out as a level file,
 * launches the game on it and plays script lines until the run begins, keeping them in
 * `_preamble`. `tasksDone` is static because it reads the game's global state.
 */
#include "solve/Course.h"

#include "engine/runtime/Package.h"
#include "game/core/Campaign.h"
#include "game/core/TaskManager.h"
#include "game/core/localization/Local.h"
#include "game/run/GameState.h"
#include "game/run/Hero.h"
#include "game/shared/Params.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace fs = std::filesystem;

namespace solve {

using namespace engine;
using namespace game;

namespace {

constexpr std::size_t LEVELS_OF_FIRST_ACT = 5;

Json readJson(const fs::path& file) {
    return parseJson(asText(readFile(file)));
}

/// A module begins at once, so as a level it gets a run-up. It is entered on the floor, as from any other
/// module.
std::string writeLevel(const fs::path& appFolder, const Course& course, const fs::path& folder) {
    constexpr double RUN_UP = 10;  // cells
    if (course.module.empty())
        return "levels/" + course.name + ".json";
    Json level = readJson(appFolder / Params::ALL_PARAMS_FILE).at("freerun").at(course.module);
    // Each object moves 10 cells to the right, so one at 3 ends up at 13.
    for (Json& entry : level.at("objects"))
        entry["x"] = entry.at("x").get<double>() + RUN_UP;
    level["params"]["startY"] = 1.6;
    level.erase("section");  // which only a module of the course reads
    const fs::path file = folder / (course.name + ".json");
    // The stream is a temporary, so the file is written out and closed by the end of this
    // statement, before the game opens it.
    std::ofstream(file) << level;
    return file;
}

}  // namespace

std::vector<Course> Course::all(const fs::path& appFolder) {
    const Json params = readJson(appFolder / Params::ALL_PARAMS_FILE);
    std::vector<Course> courses;
    // `courses.size()` is the index of the level at hand: 0 to 4 get a slack of 4, later ones 2.
    for (const Record level : Record(params)["params"]["campaign"].items())
        courses.push_back(
            {.name = level.text("level"), .slack = courses.size() < LEVELS_OF_FIRST_ACT ? 4 : 2});
    for (const auto& [name, module] : Record(params)["freerun"].members()) {
        // Both entries of a module leave `slack` at 0.
        courses.push_back({name, name});
        courses.push_back({name + "_top", name, true});
    }
    return courses;
}

// Members are built in the order of their declaration, which matters here: the folder must exist
// before the level is written, and the level before the game is launched with its path.
// Destruction runs backwards, so the folder goes after the game.
Attempt::Attempt(const fs::path& appFolder, const Course& course, bool gpu, Size screen)
    : _scratch({}),
      _levelPath(writeLevel(appFolder, course, _scratch.path())),
      _game({.appFolder = appFolder, .arguments = {"level=" + _levelPath}, .screen = screen, .gpu = gpu}) {
    // A campaign level's path is relative to the app folder. If the path is absolute, `/` drops
    // the left side, so a module's file in the temporary folder opens as well.
    const Json file = readJson(appFolder / _levelPath);
    const auto play = [this](const std::string& lines) {
        _game.run(lines);
        _preamble += lines;
    };
    if (Record(file)["buy4energy"].truthy()) {
        play("until state=loading\nwait 5\n");
        // The refusal is played, and thus enters the preamble, only if a pop-up is open by now.
        if (!_game.snapshot().popups.empty())
            play("click " + Local::get("notbuy4energy") + "\n");
    }
    play("until state=game 100\n");

    _level = LevelData::unpackLevel(file, course.name);
    if (course.module.empty())
        Campaign::get().activateTask(_levelPath);
    if (course.topSpeed)
        GameState::current().getHero().speedUp(Params::get()["hero"].number("maxSpeed"));
}

std::vector<std::string> Attempt::tasksDone() {
    std::vector<std::string> done;
    if (const auto* tasks = TaskManager::get().getActiveTasks())
        for (const auto& [id, task] : *tasks)
            if (task->checkComplete(GameState::getLevelStatistic()))
                done.push_back(id);
    return done;
}

}  // namespace solve
