#include "bench/DesktopGame.h"

#include "engine/display/Stage.h"
#include "game/core/Campaign.h"
#include "game/core/Main.h"
#include "game/core/PlayerData.h"
#include "game/run/GameState.h"
#include "game/run/LoadingState.h"

#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

namespace bench {

using namespace engine;
using namespace game;

namespace {

double residentBytes() {
    double size = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE));
}

void frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        Runtime::get().loader().deliverAll();
        Runtime::get().step(1 / Runtime::get().frameRate());
    }
    Stage::get().draw();
}

/// From a menu into a level, a few seconds of it, and back to a menu.
void playOnce(int number) {
    const std::string level = Campaign::get().getLevelPathById(number % 5).value();
    Campaign::get().activateTask(level);
    Main::getInst().setState(std::make_shared<LoadingState>(level, false));
    frames(5);
    frames(240);
    GameState::current().gameOver(false, true);
    frames(5);
}

}  // namespace

void measureMemory(const Setup& setup) {
    const DesktopGame game(setup);
    frames(10);
    double afterTen = 0;
    for (int run = 1; run <= 100; ++run) {
        playOnce(run);
        if (run == 10)
            afterTen = residentBytes();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    report("peak_rss_mb", static_cast<double>(usage.ru_maxrss) / 1024);
    report("rss_growth_percent", (residentBytes() / afterTen - 1) * 100);
}

}  // namespace bench
