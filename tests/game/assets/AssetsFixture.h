#pragma once

#include "engine/codec/Bytes.h"
#include "engine/runtime/Logger.h"
#include "game/shared/LoaderProvider.h"
#include "support/EngineScope.h"

#include <gmock/gmock.h>

namespace test {

/// A skeletal package of a small turret: "idle" loops, "shoot" has the labels "fire" and "done".
engine::Bytes rigPackage(const std::string& name);
/// The same rig as a container, at 16 frames a second.
engine::Bytes bakedRig(const std::string& name);
engine::Bytes plainPng(int width, int height);

/// An engine over an application folder with parameters, a run atlas, the rig "swf/gun.swf" and the container
/// "swf/optimized/nut.swf".
class AssetsFixture : public testing::Test {
protected:
    explicit AssetsFixture(std::unique_ptr<engine::Graphics> graphics = nullptr);

    void write(const std::string& path, engine::ByteView content) {
        app.write(path, engine::asText(content));
    }
    void deliver() { scope.runtime.loader().deliverAll(); }
    /// Loads the atlas and both animation files, as a run does.
    game::LoaderProvider& startRun(const game::AnimCounts& counts = {{"gun", 1}, {"nut", 1}});
    /// The error lines since the last call.
    std::vector<std::string> takeErrors() { return std::exchange(_errors, {}); }

    TempDir app;
    EngineScope scope;
    std::vector<std::string> log;

private:
    std::vector<std::string> _errors;
    engine::Subscription _logging;
};

}  // namespace test
