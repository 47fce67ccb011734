#pragma once

#include "engine/runtime/Runtime.h"
#include "engine/runtime/Singletons.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioDevice;
class Graphics;
}  // namespace engine

namespace app {

class Startup;

/// The whole game, put together from a host's back ends. The host then feeds `Runtime::get()` with events
/// and frames, and draws `Stage::get()`. One exists at a time.
class Application {
public:
    /// Enough to decode sounds and pictures side by side.
    static constexpr int LOADER_THREADS = 3;

    using OpenGraphics = std::function<std::unique_ptr<engine::Graphics>()>;

    /// The platform must outlive the application. The sounds start to decode before `openGraphics` is
    /// called, since opening a window can take as long as they do.
    Application(engine::Platform& platform, const OpenGraphics& openGraphics,
                std::unique_ptr<engine::AudioDevice> audio, const engine::Runtime::Options& options);
    Application(engine::Platform& platform, std::unique_ptr<engine::Graphics> graphics,
                std::unique_ptr<engine::AudioDevice> audio, const engine::Runtime::Options& options);
    /// Ends the current state while all that it uses is still there.
    ~Application();

    /// Sets off the start-up chains.
    void start(const std::vector<std::string>& arguments);

    /// 960 wide, and as high as the screen's shape asks for within what the art covers.
    static engine::Size stageSizeFor(engine::Size screen);

private:
    engine::Singletons _singletons;
    engine::Subscriptions _deviceEvents;
    std::unique_ptr<Startup> _startup;
};

}  // namespace app
