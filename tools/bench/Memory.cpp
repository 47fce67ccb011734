#include "bench/DesktopGame.h"

#include "engine/display/Stage.h"
#include "engine/services/HouseAd.h"
#include "engine/ui/PopUpManager.h"
#include "game/core/Campaign.h"
#include "game/core/Main.h"
#include "game/core/localization/Local.h"
#include "game/run/GameState.h"
#include "game/run/LoadingState.h"
#include "playtest/ScreenReader.h"
#include "playtest/Snapshot.h"

#include <malloc.h>
#include <sys/resource.h>

namespace bench {

using namespace engine;
using namespace game;

namespace {

/// The live heap: the blocks in use in every arena, and those mapped on their own. The resident size would
/// also count the freed memory that the allocator keeps, which swings from run to run without any leak.
double heapBytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

/// Drawing in software is slow, so of the frames without a load only the last is drawn.
void frames(int count) {
    Runtime& runtime = Runtime::get();
    for (int frame = 1; frame <= count; ++frame) {
        runtime.step(1 / runtime.frameRate());
        if (frame == count || !runtime.loader().idle())
            Stage::get().draw();
        runtime.loader().deliverAll();
    }
}

void tap(std::string_view label) {
    const Stage& stage = Stage::get();
    const Point at = playtest::findButton(label) * (stage.screenSize().width / stage.stageWidth());
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended})
        Runtime::get().touched.emit({0, phase, at});
}

/// Declines the offer of more energy, and leaves advertisements and screens by the back key.
void backOutUntil(const std::function<bool()>& arrived) {
    constexpr int PATIENCE = 20;
    for (int attempt = 0; attempt < PATIENCE; ++attempt) {
        frames(10);
        if (arrived())
            return;
        if (HouseAd::backOut())
            continue;
        if (playtest::currentState() != "loading")
            Runtime::get().pressKey(Key::Back);
        else if (ui::PopUpManager::get().topPopUp())
            tap(Local::get("notbuy4energy"));
    }
    throw std::runtime_error("the game is stuck at " + playtest::Snapshot::take().toJsonLine());
}

/// From a menu into a level, a few seconds of it, and over the result screen back to the map.
void playOnce(const std::string& level) {
    Campaign::get().activateTask(level);
    Main::getInst().setState(std::make_shared<LoadingState>(level, false));
    backOutUntil([] { return GameState::getState() != nullptr; });
    for (int second = 0; second < 4; ++second)
        frames(60);
    if (GameState* run = GameState::getState())
        run->gameOver(false, true);
    backOutUntil([] { return playtest::currentScreen() == "main"; });
}

}  // namespace

void measureMemory(const Setup& setup) {
    const DesktopGame game(setup);
    frames(10);
    std::vector<std::string> levels;
    for (int id = 0; const auto level = Campaign::get().getLevelPathById(id); ++id)
        levels.push_back(*level);
    double afterTen = 0;
    for (int run = 1; run <= 100; ++run) {
        playOnce(levels.at((run - 1) % levels.size()));
        if (run == 10)
            afterTen = heapBytes();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    report("peak_rss_mb", static_cast<double>(usage.ru_maxrss) / 1024);
    report("heap_growth_percent", (heapBytes() / afterTen - 1) * 100);
}

}  // namespace bench
