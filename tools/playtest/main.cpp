/*
 * Plays a script against the game from the command line. `main` has the arguments parsed, opens
 * the script or falls back on standard input for `-`, and hands the stream to `play`, which feeds
 * it to a `Script` and then shuts the driver down. Failures travel as exceptions to `main`, which
 * prints them and returns a failing exit code.
 */
#include "engine/runtime/SdlPlatform.h"
#include "playtest/Driver.h"
#include "playtest/Numbers.h"
#include "playtest/Script.h"

#include <deque>
#include <fstream>
#include <iostream>

using namespace playtest;

namespace {

constexpr const char* USAGE =
    "usage: playtest [--app DIR] [--home DIR] [--screen WxH] [--seed N] [--no-gpu] SCRIPT [game arguments]";
constexpr int LOADER_THREADS = 3;
constexpr int MAX_SCREEN_SIDE = 8192;

struct Invocation {
    Options options;
    std::string script;
};

engine::Size parseScreen(std::string_view text) {
    const auto side = [](std::string_view digits) {
        const int pixels = parseNumber<int>(digits);
        if (pixels < 1 || pixels > MAX_SCREEN_SIDE)
            throw PlaytestError("a side of the screen has 1 to " + std::to_string(MAX_SCREEN_SIDE) +
                                " pixels");
        return static_cast<double>(pixels);
    };
    // "1280x720" is cut at 4 into "1280" and "720". A second `x` would stay in the height, where
    // `parseNumber` refuses it.
    const std::size_t cross = text.find('x');
    if (cross == text.npos)
        throw PlaytestError(USAGE);
    return {side(text.substr(0, cross)), side(text.substr(cross + 1))};
}

Invocation parseArguments(std::deque<std::string> arguments) {
    // Also fetches the values of options, so an option at the end that lacks its value leads to
    // the usage message.
    const auto next = [&] {
        if (arguments.empty())
            throw PlaytestError(USAGE);
        std::string argument = std::move(arguments.front());
        arguments.pop_front();
        return argument;
    };
    Options options{
        .appFolder = engine::SdlPlatform::executableFolder() / "app", .gpu = true, .workers = LOADER_THREADS};
    std::string word = next();
    // The first word without `--` is the script, which `-` can be too. What follows it is left in
    // `arguments` for the game, even words that begin with `--`.
    for (; word.starts_with("--"); word = next()) {
        if (word == "--app")
            options.appFolder = next();
        else if (word == "--home")
            options.homeFolder = next();
        else if (word == "--screen")
            options.screen = parseScreen(next());
        else if (word == "--seed")
            options.seed = parseNumber<std::uint64_t>(next());
        else if (word == "--no-gpu")
            options.gpu = false;
        else
            throw PlaytestError(USAGE);
    }
    options.arguments.assign(arguments.begin(), arguments.end());
    return {options, word};
}

/// Line by line, so that another program can steer the game through a pipe.
void play(const Options& options, std::istream& lines) {
    Driver driver(options);
    // `std::endl` flushes, so a program that waits at the other end of a pipe gets each line at
    // once.
    Script script(driver, [](const std::string& line) { std::cout << line << std::endl; });
    for (std::string line; std::getline(lines, line);)
        script.runLine(line);
    // `getline` stops both at the end of the input and on a read error; `bad` tells the latter.
    if (lines.bad())
        throw PlaytestError("the script cannot be read");
    driver.shutDown();
    // Looked at after the shutdown, so that errors recorded during it count too.
    if (!driver.uncaughtErrors().empty())
        throw PlaytestError("an error went uncaught: " + driver.uncaughtErrors().front());
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const auto [options, script] = parseArguments({argv + 1, argv + argc});
        std::ifstream file;
        if (script != "-")
            file.open(script);
        // For `-` the file was never opened, which is not a failed state, so this passes and
        // `is_open` below selects standard input.
        if (!file)
            throw PlaytestError("cannot open " + script);
        play(options, file.is_open() ? file : std::cin);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::cerr << "playtest: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
