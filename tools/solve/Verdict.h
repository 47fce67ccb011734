#pragma once

#include "solve/Course.h"
#include "solve/Route.h"

namespace solve {

/// How a route fares from the start of a fresh game.
struct Verdict {
    static Verdict of(const std::filesystem::path& appFolder, const Course& course, const Route& route,
                      int delay = 0);

    bool isClean() const { return won && hits.empty() && hastyPresses == 0; }
    std::string describe() const;

    bool won = false;
    double endCell = 0;
    double seconds = 0;
    std::vector<double> hits;  ///< in cells
    int hastyPresses = 0;
    std::vector<std::string> tasks;       ///< done, if it won
    std::string progress;                 ///< of each task, in words
    std::vector<std::string> complaints;  ///< warnings and errors in the log
    std::vector<engine::Point> trace;     ///< where the hero was, frame by frame
    std::string preamble;
};

}  // namespace solve
