#pragma once

#include "app/Application.h"
#include "bench/Measures.h"
#include "engine/audio/AudioDevice.h"
#include "engine/display/GlGraphics.h"
#include "engine/runtime/SdlPlatform.h"
#include "playtest/HomeFolder.h"

#include <cstdlib>

namespace bench {

/// The game as its executable assembles it, with real GL and real sound decoding, but neither window nor
/// speaker.
class DesktopGame {
public:
    explicit DesktopGame(const Setup& setup)
        : _application(
              platform,
              [] { return std::make_unique<engine::GlGraphics>(engine::WindowOptions{.offscreen = true}); },
              openSilentDevice(),
              {.appFolder = setup.appFolder,
               .homeFolder = _home.path(),
               .workers = app::Application::LOADER_THREADS}) {
        _application.start({});
    }

    static std::unique_ptr<engine::AudioDevice> openSilentDevice() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        return engine::openAudioDevice();
    }

    engine::SdlPlatform platform{"bench"};

private:
    playtest::HomeFolder _home{{}};
    app::Application _application;
};

}  // namespace bench
