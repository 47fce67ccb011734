/*
 * Runs the tool from the command line: it reads the options, finds each named course and passes it
 * to `handle`, which proves it or, when an overview folder is given, draws it. Standard exceptions
 * from the steps below end up in `main`, which prints them and exits with failure.
 */
#include "engine/runtime/Logger.h"
#include "engine/runtime/Package.h"
#include "engine/runtime/SdlPlatform.h"
#include "solve/Overview.h"
#include "solve/Prover.h"

#include <iostream>

namespace fs = std::filesystem;
using namespace solve;

namespace {

constexpr const char* USAGE =
    "usage: solve [--app DIR] [--routes DIR] [--effort N] [--overview DIR] COURSE...\n"
    "A course is a level (levels_03), a module (easy_steps) or a module at top speed (easy_steps_top).\n";

// An empty `overviewFolder` means that courses are proved. The default for routes is relative, so
// it depends on the folder the tool is started in.
struct Invocation {
    fs::path appFolder = engine::SdlPlatform::executableFolder() / "app";
    fs::path routesFolder = "tests/routes";
    fs::path overviewFolder;
    int effort = 2;
    std::vector<std::string> courses;
};

Invocation parseArguments(const std::vector<std::string>& words) {
    Invocation invocation;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // An option in last place has no value and is taken for a course name, which `main` then
        // looks up like the others.
        const bool hasValue = i + 1 < words.size();
        if (words[i] == "--app" && hasValue)
            invocation.appFolder = fs::absolute(words[++i]);
        else if (words[i] == "--routes" && hasValue)
            invocation.routesFolder = words[++i];
        else if (words[i] == "--overview" && hasValue)
            invocation.overviewFolder = words[++i];
        else if (words[i] == "--effort" && hasValue)
            invocation.effort = std::stoi(words[++i]);
        else
            invocation.courses.push_back(words[i]);
    }
    if (invocation.courses.empty())
        throw std::invalid_argument(USAGE);
    return invocation;
}

bool handle(const Invocation& invocation, const Course& course) {
    if (invocation.overviewFolder.empty())
        return Prover(invocation.appFolder, invocation.routesFolder, course, invocation.effort).prove();
    // Without a stored route `way` stays empty and the sheets have no dots. The route need not win
    // to be drawn, as the trace goes as far as the hero got.
    std::vector<engine::Point> way;
    if (const fs::path script = invocation.routesFolder / (course.name + ".txt"); exists(script))
        way = Verdict::of(invocation.appFolder, course,
                          Route::fromScript(engine::asText(engine::readFile(script))))
                  .trace;
    create_directories(invocation.overviewFolder);
    drawOverview(invocation.appFolder, course, way, invocation.overviewFolder / (course.name + ".png"));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    engine::Log::get().traceLevel = engine::LogLevel::Fatal;
    try {
        const Invocation invocation = parseArguments({argv + 1, argv + argc});
        const std::vector<Course> courses = Course::all(invocation.appFolder);
        bool allDone = true;
        for (const std::string& name : invocation.courses) {
            // An unknown name throws below, when the courses named before it have been handled
            // already; those after it get no turn.
            const auto course =
                std::find_if(courses.begin(), courses.end(), [&](const Course& c) { return c.name == name; });
            if (course == courses.end())
                throw std::invalid_argument("there is no course " + name + "\n" + USAGE);
            // `handle` stands first in the `&&`, so a course gets its turn even after an earlier
            // one was left unproven.
            allDone = handle(invocation, *course) && allDone;
        }
        return allDone ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        std::cerr << "solve: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
