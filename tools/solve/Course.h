#pragma once

#include "game/run/LevelData.h"
#include "playtest/Driver.h"

namespace solve {

/// What a route is for: a campaign level, or a free-run module set up as a level of its own.
struct Course {
    /// All of them: "levels_01" and so on, then "easy_x" and "easy_x_top" for each module, the latter at top
    /// speed.
    static std::vector<Course> all(const std::filesystem::path& appFolder);

    std::string name;
    std::string module;  ///< empty for a level
    bool topSpeed = false;
    /// By how many frames its first route may be early or late and still win.
    int slack = 0;
};

/// A fresh game at the first frame of a course, with the level's tasks active.
class Attempt {
public:
    Attempt(const std::filesystem::path& appFolder, const Course& course, bool gpu = false,
            engine::Size screen = {1280, 720});

    playtest::Driver& game() { return _game; }
    /// The lines of a script that lead here from the launch.
    const std::string& preamble() const { return _preamble; }
    const game::LevelData& level() const { return _level; }
    /// Ids of the level's tasks that the run so far fulfils.
    static std::vector<std::string> tasksDone();

private:
    playtest::HomeFolder _scratch;
    std::string _levelPath;
    playtest::Driver _game;
    std::string _preamble;
    game::LevelData _level;
};

}  // namespace solve
