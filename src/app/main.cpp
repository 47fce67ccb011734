/*
 * Starts the desktop program on SDL: it picks the real back ends, builds the `Application` from
 * them, and hands control to the platform's loop until the game ends. `main` owns the platform and
 * turns an exception that escapes `play` into a message box and a failing exit status.
 */
#include "game/core/Main.h"
#include "app/Application.h"
#include "engine/audio/AudioDevice.h"
#include "engine/codec/Bitmap.h"
#include "engine/display/GlGraphics.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Logger.h"
#include "engine/runtime/SdlPlatform.h"
#include "engine/services/CurlReachability.h"
#include "engine/services/SystemOpener.h"

#include <cstdlib>
#include <random>

using namespace engine;

namespace {

constexpr Logger logger{"Main"};
constexpr const char* TITLE = "Brakko";

std::unique_ptr<Graphics> openWindow(const Package& package) {
    auto window = std::make_unique<GlGraphics>(WindowOptions{TITLE});
    // The icon is optional: a missing or unreadable picture costs a warning, while a window that
    // cannot open still throws to `main`.
    try {
        window->setIcon(decodePicture(package.read("icon.png")));
    } catch (const std::exception& failure) {
        logger.warn("The window has no icon: {0}", failure.what());
    }
    return window;
}

int play(SdlPlatform& platform, const std::vector<std::string>& arguments) {
    const Runtime::Options options{.appFolder = SdlPlatform::executableFolder(),
                                   .homeFolder = SdlPlatform::userFolder("brakko"),
                                   .seed = std::random_device()(),
                                   .workers = app::Application::LOADER_THREADS};
    app::Application application(
        platform, [&options] { return openWindow(Package(options.appFolder)); }, openAudioDevice(), options);
    // Adopted once the application, which holds the singletons, exists, and before `start` sets
    // off the chains.
    Singletons::adopt<Reachability, CurlReachability>();
    Singletons::adopt<Opener, SystemOpener>();
    if (game::Main::developer())
        Log::get().traceLevel = LogLevel::Info;
    application.start(arguments);
    // The loop's result becomes the exit status; the application is destroyed after it, on return.
    return platform.run(Runtime::get(), [] { Stage::get().draw(); });
}

}  // namespace

int main(int argc, char** argv) {
    // Declared outside the `try` so that it outlives the application and can still show the error.
    SdlPlatform platform(TITLE);
    try {
        return play(platform, {argv + 1, argv + argc});
    } catch (const std::exception& failure) {
        const std::string message = std::string("The game cannot start. ") + failure.what();
        logger.fatal("{0}", message);
        platform.showError(message);
        return EXIT_FAILURE;
    }
}
