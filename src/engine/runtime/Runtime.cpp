/*
 * Runs the frame and the work that handlers put off. `step` flushes after the timers and again
 * after `enterFrame`, so `exitFrame` sees the results of both; what its own handlers defer waits
 * for the next flush. `quit` and `fail` only set `_exitStatus`, which the host has to look at.
 */
#include "engine/runtime/Runtime.h"

#include "engine/runtime/LocalStore.h"
#include "engine/runtime/Logger.h"
#include "engine/runtime/Platform.h"
#include "engine/runtime/Uncaught.h"

#include <cstdlib>

namespace engine {

namespace {
constexpr Logger logger{"Runtime"};
}

Runtime::Runtime(Platform& platform, const Options& options)
    : _platform(platform),
      _package(options.appFolder),
      _homeFolder(options.homeFolder),
      _loader(_package, options.workers),
      _random(options.seed),
      _effectsRandom(~options.seed) {}

// Defined here because destroying the stores needs the complete `LocalStore`, which the header
// only declares.
Runtime::~Runtime() = default;

void Runtime::step(double seconds) {
    _platform.framePassed(seconds);
    _timers.advance(seconds * 1000);
    flush();
    enterFrame.emit(seconds);
    flush();
    exitFrame.emit();
}

void Runtime::defer(std::function<void()> action) {
    _deferred.push_back(std::move(action));
}

void Runtime::releaseLater(std::shared_ptr<const void> object) {
    defer([object = std::move(object)] {});
}

void Runtime::flush() {
    // An action may defer more, which grows the vector and can move it. So the size is read anew
    // each round, and each action is taken out before it runs.
    for (std::size_t i = 0; i < _deferred.size(); ++i)
        guarded(std::exchange(_deferred[i], nullptr));
    _deferred.clear();
}

double Runtime::now() const {
    return _platform.wallClock();
}

LocalStore& Runtime::store(const std::string& name) {
    std::unique_ptr<LocalStore>& store = _stores[name];
    if (!store)
        store = std::make_unique<LocalStore>(_homeFolder / (name + ".json"));
    return *store;
}

std::vector<std::string> Runtime::preferredLanguages() const {
    return _platform.preferredLanguages();
}

void Runtime::pressKey(Key key) {
    KeyEvent event{key};
    keyDown.emit(event);
    if (key == Key::Back && !event.defaultPrevented)
        quit();
}

void Runtime::quit() {
    if (!_exitStatus)
        _exitStatus = EXIT_SUCCESS;
}

void Runtime::fail(const std::string& message) {
    // A failure replaces an earlier successful quit, while a second failure returns here, even one
    // raised by a handler of `failed`.
    if (std::exchange(_exitStatus, EXIT_FAILURE) == EXIT_FAILURE)
        return;
    logger.fatal("{0}", message);
    guarded([&] { failed.emit(describeFailure(message)); });
    _platform.showError(message);
}

}  // namespace engine
