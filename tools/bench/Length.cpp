/*
 * Measures whether a frame gets dearer the longer a run lasts. One ratio sets a level of ten
 * copies in a row against the single level, the other the thirtieth minute of a free run against
 * its first. Both compare medians of each frame's best time over several flights, and the larger
 * ratio is reported, so 1 means that length costs nothing.
 */
#include "bench/Measures.h"

#include "engine/display/Stage.h"
#include "engine/runtime/Package.h"
#include "game/core/Main.h"
#include "game/run/GameState.h"
#include "game/run/Hero.h"
#include "game/run/LoadingState.h"
#include "playtest/Driver.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace bench {

using namespace engine;
using namespace game;

namespace {

constexpr int REPEATS = 5;
constexpr int MINUTE = 3600;  // frames

/// A run in which the hero flies over everything at its starting speed, so that it can go on for any time.
class Flight {
public:
    /// "" for the free run.
    Flight(const Setup& setup, const std::string& level) : _game({.appFolder = setup.appFolder}) {
        _game.run("until state=menu");
        Main::getInst().setState(std::make_shared<LoadingState>(level, level.empty()));
        _game.run("until state=game");
        Hero::setOmnipotent(true);
        Hero& hero = GameState::current().getHero();
        (void)_game.stepUntil([&] { return !hero.isWaiting(); });
        hero.setFilter({category::GOOD_GUYS, category::NONE});
        // The speed is worked out once, when the lambda is made, and stays the same for the whole
        // flight, with no vertical part.
        hero.updateSpeed = [speed = hero.calcSpeed()] { return Point{speed, 0}; };
    }

    /// Lowers each of `best` to what the next frames take.
    void fly(std::vector<double>& best) {
        // The vector's size sets how many frames are flown. Its values must start above any real
        // time, as only lower ones are stored.
        for (double& milliseconds : best) {
            const Stopwatch watch;
            _game.step();
            Stage::get().draw();
            milliseconds = std::min(milliseconds, watch.milliseconds());
        }
    }
    void skip(int frames) { _game.step(frames); }

private:
    playtest::Driver _game;
};

double levelRatio(const Setup& setup) {
    constexpr int COPIES = 10;
    const std::string original = "levels/levels_01.json";
    const Json level = parseJson(asText(readFile(setup.appFolder / original)));
    const double cells = Record(level)["objects"].items().back().number("x");
    Json longer = level;
    longer["objects"].clear();
    for (int copy = 0; copy < COPIES; ++copy) {
        for (Json entry : level["objects"]) {
            // Decorations drift more slowly than the level passes, so their places do not repeat with it.
            const bool once = entry["type"] == "towerstart" || entry["type"] == "background_objects";
            // With 300 cells, an object at 20 comes to stand at 20, 320, 620 and so on up to 2720.
            entry["x"] = entry["x"].get<double>() + copy * cells;
            // The exit is kept in the last copy only, since an earlier one would stand in the
            // middle of the level. The kinds marked `once` are kept in the first copy only.
            if (entry["type"] == "exit" ? copy == COPIES - 1 : copy == 0 || !once)
                longer["objects"].push_back(entry);
        }
    }
    const playtest::HomeFolder scratch({});
    // The temporary stream closes the file at the end of this statement, before a flight reads it.
    std::ofstream(scratch.path() / "long.json") << longer;

    // At 60 frames a second that is 10 frames a cell. A level of 300 cells gives 3000 - 200 = 2800
    // frames, which ends the flight short of the last object.
    const int frames = toInt(cells * 10) - 200;  // at six cells a second
    std::vector<double> once(frames, 1e9);
    std::vector<double> tenfold(static_cast<std::size_t>(frames) * COPIES, 1e9);
    for (int repeat = 0; repeat < REPEATS; ++repeat) {
        Flight(setup, original).fly(once);
        Flight(setup, scratch.path() / "long.json").fly(tenfold);
    }
    return quantile(tenfold, 0.5) / quantile(once, 0.5);
}

double freeRunRatio(const Setup& setup) {
    std::vector<double> first(MINUTE, 1e9);
    std::vector<double> thirtieth(MINUTE, 1e9);
    for (int repeat = 0; repeat < REPEATS; ++repeat) {
        Flight flight(setup, "");
        flight.fly(first);
        // Minute 1 has been flown and minutes 2 to 29 are stepped through undrawn, so the next
        // frame is the first of minute 30.
        flight.skip(28 * MINUTE);
        flight.fly(thirtieth);
    }
    return quantile(thirtieth, 0.5) / quantile(first, 0.5);
}

}  // namespace

void measureLength(const Setup& setup) {
    report("length_ratio", std::max(levelRatio(setup), freeRunRatio(setup)));
}

}  // namespace bench
