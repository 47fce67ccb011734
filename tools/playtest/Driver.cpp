/*
 * Plays the game from code: it starts the application on a virtual platform, turns calls into
 * touch and key events, and advances the frames. Basic input is emitted and flushed at once
 * without a frame passing; tap and key are built from it and add the frames between. Log lines and
 * uncaught errors gather in lists all the while. Stepping, touches and keys throw once the game
 * has ended.
 */
#include "playtest/Driver.h"

#include "app/Application.h"
#include "engine/audio/AudioDevice.h"
#include "engine/codec/Bitmap.h"
#include "engine/display/GlGraphics.h"
#include "engine/display/NullGraphics.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Logger.h"
#include "engine/services/VirtualReachability.h"
#include "playtest/ScreenReader.h"
#include "playtest/Script.h"

#include <fstream>

namespace playtest {

using namespace engine;

namespace {

/// The finger of `tap`, apart from those that scripts number.
constexpr int TAPPING_FINGER = 1 << 20;

std::unique_ptr<Graphics> createGraphics(const Options& options) {
    if (options.gpu)
        return std::make_unique<GlGraphics>(WindowOptions{"playtest", options.screen, true});
    return std::make_unique<NullGraphics>(options.screen);
}

Point toScreen(Point onStage) {
    const Stage& stage = Stage::get();
    const Rect viewport = stage.viewport();
    // One scale serves both axes. With a viewport at (160, 0), 960 wide, and a stage 480 wide the
    // scale is 2, so (100, 50) becomes (360, 100).
    return Point{viewport.x, viewport.y} + onStage * (viewport.width / stage.stageWidth());
}

}  // namespace

Driver::Driver(const Options& options) : _gpu(options.gpu), _home(options.homeFolder) {
    // The application comes first, as the calls after it use the engine's singletons. The network
    // and the collecting of reports must be in place before start, so that the launch already
    // meets both.
    _application = std::make_unique<app::Application>(
        _platform, createGraphics(options), openNullAudioDevice(),
        Runtime::Options{options.appFolder, _home.path(), options.seed, options.workers});
    _network = &Singletons::adopt<Reachability, VirtualReachability>();
    collectReports();
    _application->start(options.arguments);
    setActive(true);
}

Driver::~Driver() = default;

void Driver::shutDown() {
    // The lists and their subscriptions outlive the application, so errors logged while it is
    // destroyed still arrive.
    _application.reset();
}

void Driver::collectReports() {
    _reports += Log::get().written.connect([this](const LogLine& line) {
        if (line.level != LogLevel::Info)
            (line.level == LogLevel::Warn ? _warnings : _errors).push_back(line.logger + ": " + line.text);
    });
    _reports += Runtime::get().uncaughtError.connect(
        [this](const UncaughtError& error) { _uncaught.push_back(error.name + ": " + error.message); });
}

std::string Driver::run(std::string_view script) {
    std::string printed;
    Script(*this, [&](const std::string& line) { printed += line + "\n"; }).run(script);
    return printed;
}

void Driver::step(int frames) {
    requireRunning();
    Runtime& runtime = Runtime::get();
    for (int i = 0; i < frames && !runtime.exitStatus(); ++i, ++_frame) {
        runtime.step(1 / runtime.frameRate());
        runtime.loader().deliverAll();
    }
    // No exit status yet counts as success, and so does a normal quit, which only ends the loop
    // early.
    if (runtime.exitStatus().value_or(EXIT_SUCCESS) != EXIT_SUCCESS)
        throw PlaytestError("the game gave up: " + _platform.shownError);
}

bool Driver::stepUntil(const std::function<bool()>& condition, int maxFrames) {
    // The condition is tested before the first frame and after the last, so with maxFrames 0 it is
    // tested once and no frame runs.
    for (int frames = 0; !condition(); ++frames) {
        if (frames >= maxFrames)
            return false;
        step();
    }
    return true;
}

void Driver::press(int id, Point at) {
    // emplace changes nothing when the id is there, so a refused press leaves the finger where it
    // was.
    if (!_fingers.emplace(id, at).second)
        throw PlaytestError("finger " + std::to_string(id) + " is already down");
    touch(id, TouchPhase::Began, at);
}

void Driver::move(int id, Point to) {
    if (!_fingers.contains(id))
        throw PlaytestError("finger " + std::to_string(id) + " is not down");
    _fingers[id] = to;
    touch(id, TouchPhase::Moved, to);
}

void Driver::release(int id) {
    // Extracting takes the finger off the map and yields its last position, where the touch ends.
    const auto finger = _fingers.extract(id);
    if (!finger)
        throw PlaytestError("finger " + std::to_string(id) + " is not down");
    touch(id, TouchPhase::Ended, finger.mapped());
}

void Driver::touch(int id, TouchPhase phase, Point at) {
    requireRunning();
    Runtime::get().touched.emit({id, phase, toScreen(at)});
    Runtime::get().flush();
}

void Driver::keyDown(Key key) {
    requireRunning();
    Runtime::get().pressKey(key);
    Runtime::get().flush();
}

void Driver::keyUp(Key key) {
    requireRunning();
    Runtime::get().keyUp.emit(key);
    Runtime::get().flush();
}

void Driver::setActive(bool active) {
    requireRunning();
    Runtime& runtime = Runtime::get();
    (active ? runtime.activated : runtime.deactivated).emit();
    runtime.flush();
}

void Driver::setNetwork(bool up) {
    _network->up = up;
}

void Driver::tap(Point at) {
    press(TAPPING_FINGER, at);
    step();
    release(TAPPING_FINGER);
    step();
}

void Driver::click(std::string_view label) {
    tap(findButton(label));
}

void Driver::key(Key key) {
    keyDown(key);
    // The key may have ended the game, after which step would throw.
    if (exitStatus())
        return;  // the back key, on the first screen
    step();
    keyUp(key);
    step();
}

Snapshot Driver::snapshot() const {
    Stage::get().draw();
    return Snapshot::take();
}

void Driver::shot(const std::filesystem::path& pngFile) const {
    if (!_gpu)
        throw PlaytestError("there is no picture without a GPU");
    const Bytes png = encodePng(Stage::get().screenshot());
    std::ofstream file(pngFile, std::ios::binary);
    // Flushing before the test lets a failed write show here, not pass unnoticed when the file
    // closes.
    if (!(file << asText(png) << std::flush))
        throw PlaytestError("cannot write " + pngFile.string());
}

std::optional<int> Driver::exitStatus() const {
    return Runtime::get().exitStatus();
}

void Driver::requireRunning() const {
    if (exitStatus())
        throw PlaytestError("the game has ended");
}

}  // namespace playtest
