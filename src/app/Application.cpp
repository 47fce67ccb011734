#include "app/Application.h"

#include "app/StandIns.h"
#include "app/Startup.h"
#include "engine/audio/SoundManager.h"
#include "engine/display/Graphics.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Heap.h"
#include "engine/runtime/Logger.h"
#include "engine/services/HouseAd.h"
#include "game/core/Main.h"
#include "game/core/sounds/BrakkoSounds.h"
#include "game/core/sounds/SoundArchive.h"
#include "game/menu/IBack.h"
#include "game/menu/MenuState.h"
#include "game/run/GameState.h"

namespace app {

using namespace engine;
using namespace game;

namespace {

constexpr Logger logger{"Main"};
constexpr double MAX_STAGE_HEIGHT = 720;

void onKeyDown(KeyEvent& event) {
    if (event.key != Key::Back)
        return;
    if (HouseAd::backOut())
        return event.preventDefault();
    if (auto* menu = dynamic_cast<MenuState*>(Main::getInst().state()))
        menu->onBack(event);
    else if (auto* run = GameState::getState())
        run->onBack(event);
    else {
        // A run loads, or the game is still starting.
        event.preventDefault();
        backToAnsweringPopUp();
    }
}

void onActivate() {
    BrakkoSounds::resumeSounds();
    Main::getInst().startFlurrySession();
}

void onDeactivate() {
    BrakkoSounds::pauseSounds();
    Main::getInst().stopFlurrySession();
}

}  // namespace

Application::Application(Platform& platform, const OpenGraphics& openGraphics,
                         std::unique_ptr<AudioDevice> audio, const Runtime::Options& options) {
    heap::returnLargeBlocksWhenFreed();
    Runtime& runtime = Singletons::create<Runtime>(platform, options);
    Singletons::create<SoundManager>(std::move(audio));
    // The longest load of start-up; the other loads' completions wait for it, but it is over before they
    // are needed.
    prefetchSoundArchive();
    Stage& stage = Stage::create(openGraphics());
    stage.setStageSize(stageSizeFor(stage.screenSize()));
    installStandIns();
    Main::create();

    _deviceEvents += runtime.keyDown.connect(onKeyDown);
    _deviceEvents += runtime.activated.connect(onActivate);
    _deviceEvents += runtime.deactivated.connect(onDeactivate);
}

Application::Application(Platform& platform, std::unique_ptr<Graphics> graphics,
                         std::unique_ptr<AudioDevice> audio, const Runtime::Options& options)
    : Application(
          platform, [&graphics] { return std::move(graphics); }, std::move(audio), options) {}

Application::~Application() {
    Runtime& runtime = Runtime::get();
    // The program is ending, however the host came to end it: nothing torn down below may bring the game
    // back to the foreground, or start an analytics session.
    runtime.quit();
    Main::getInst().setState(nullptr);
    runtime.flush();
    Stage::get().clear();
    runtime.flush();
    Main::getInst().stopFlurrySession();
}

void Application::start(const std::vector<std::string>& arguments) {
    logger.info("game is started");
    Runtime::get().invoked.emit(arguments);
    // Analytics is set up by now, so an error that stops the start goes the road of those that stop a later
    // step: reported to it before the player is told.
    try {
        _startup = std::make_unique<Startup>();
        _startup->loadData();
        _startup->loadTheme();
    } catch (const std::exception& error) {
        Runtime::get().fail(std::string("The game cannot start. ") + error.what());
    }
}

Size Application::stageSizeFor(Size screen) {
    const double height = std::round(screen.height / screen.width * Main::STAGE_WIDTH);
    return {Main::STAGE_WIDTH, std::clamp<double>(height, Main::STAGE_HEIGHT, MAX_STAGE_HEIGHT)};
}

}  // namespace app
