#pragma once

#include "engine/display/NullGraphics.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/VirtualPlatform.h"

namespace fuzz {

/// A runtime and a stage that draws nothing, without the game.
class BareEngine {
public:
    explicit BareEngine(const engine::Runtime::Options& options)
        : runtime(engine::Singletons::create<engine::Runtime>(_platform, options)),
          stage(engine::Stage::create(std::make_unique<engine::NullGraphics>(SIZE))) {
        stage.setStageSize(SIZE);
    }

    /// Lets it play and be drawn for a few frames.
    void show(const engine::DisplayObjectPtr& object) {
        stage.addChild(object);
        for (int frame = 0; frame < 3; ++frame) {
            runtime.step(1 / runtime.frameRate());
            stage.draw();
        }
        object->getBounds(nullptr);
        object->removeFromParent();
    }

private:
    static constexpr engine::Size SIZE{960, 540};

    engine::VirtualPlatform _platform;
    engine::Singletons _scope;

public:
    engine::Runtime& runtime;
    engine::Stage& stage;
};

}  // namespace fuzz
