#pragma once

#include "engine/display/Graphics.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/VirtualPlatform.h"
#include "support/Folders.h"

namespace test {

/// A running engine on a virtual clock, with a stage of 960 x 540 and a home folder of its own.
/// An error that goes uncaught fails the test, unless the test takes it out of `uncaught`.
class EngineScope {
public:
    /// Without `graphics` nothing is drawn, on a screen of the stage's size.
    explicit EngineScope(const std::filesystem::path& appFolder = packageDir(),
                         std::unique_ptr<engine::Graphics> graphics = nullptr);
    ~EngineScope();

    /// Whole frames at the runtime's rate: loads, the step, drawing.
    void step(int frames = 1);
    /// `position` is in stage pixels.
    void touch(engine::TouchPhase phase, engine::Point position, int id = 0);
    void tap(engine::Point position);

    TempDir home;
    engine::VirtualPlatform platform;
    std::vector<std::string> uncaught;
    engine::Singletons singletons;
    engine::Runtime& runtime;
    engine::Stage& stage;

private:
    engine::Subscription _errors;
};

}  // namespace test
