/*
 * Runs an engine for one test: it starts a runtime and a stage on a virtual platform, drives them
 * frame by frame and takes them down in a fixed order. Error messages gather in `uncaught` through
 * a subscription, and the destructor turns those left there into test failures.
 */
#include "support/EngineScope.h"

#include "engine/display/NullGraphics.h"

#include <gtest/gtest.h>

using namespace engine;

namespace test {
namespace {

constexpr Size STAGE_SIZE{960, 540};

}  // namespace

EngineScope::EngineScope(const std::filesystem::path& appFolder, std::unique_ptr<Graphics> graphics)
    : runtime(Singletons::create<Runtime>(platform, Runtime::Options{appFolder, home.path()})),
      stage(Stage::create(graphics ? std::move(graphics) : std::make_unique<NullGraphics>(STAGE_SIZE))),
      _errors(runtime.uncaughtError.connect(
          [this](const UncaughtError& error) { uncaught.push_back(error.message); })) {
    stage.setStageSize(STAGE_SIZE);
}

EngineScope::~EngineScope() {
    // What is on the stage goes first, while the singletons that it uses are still there.
    stage.clear();
    // Comes before the loop below, so that an error emitted during the flush is still reported.
    runtime.flush();
    for (const std::string& message : uncaught)
        ADD_FAILURE() << "uncaught: " << message;
}

void EngineScope::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // Loads are delivered first, so the step and the drawing of this same frame already find
        // them.
        runtime.loader().deliverAll();
        runtime.step(1 / runtime.frameRate());
        stage.draw();
    }
}

void EngineScope::touch(TouchPhase phase, Point position, int id) {
    const Rect viewport = stage.viewport();
    // With a viewport at x = 100 that is 1920 wide and a stage 960 wide, stage x = 10 becomes 100
    // + 10 * 2 = 120. The factor from the widths serves both axes.
    runtime.touched.emit(
        {id, phase, Point{viewport.x, viewport.y} + position * (viewport.width / stage.stageWidth())});
}

void EngineScope::tap(Point position) {
    touch(TouchPhase::Began, position);
    touch(TouchPhase::Ended, position);
}

}  // namespace test
