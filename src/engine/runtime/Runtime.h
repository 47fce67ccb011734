#pragma once

#include "engine/runtime/InputEvents.h"
#include "engine/runtime/Loader.h"
#include "engine/runtime/Package.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Signal.h"
#include "engine/runtime/Singletons.h"
#include "engine/runtime/Timers.h"
#include "engine/runtime/Uncaught.h"

#include <map>

namespace engine {

class LocalStore;
class Platform;

/// The frame, and the only source of time, chance, files and input. A host creates it first of all
/// singletons, feeds it the device's events, lets the loader deliver and calls `step`.
class Runtime {
public:
    struct Options {
        std::filesystem::path appFolder;
        std::filesystem::path homeFolder;  ///< of the local stores
        std::uint64_t seed = 1;
        int workers = 0;
    };

    static Runtime& get() { return Singletons::require<Runtime>(); }

    Runtime(Platform& platform, const Options& options);
    ~Runtime();

    // --- The frame ---

    /// One frame: timers, a flush, `enterFrame`, a flush, `exitFrame`. The host draws afterwards.
    void step(double seconds);
    /// Runs `action` at the next flush, outside every handler. It must not rely on a raw pointer.
    void defer(std::function<void()> action);
    /// Keeps an object alive until the next flush, so that its own handler can remove it.
    void releaseLater(std::shared_ptr<const void> object);
    /// Runs what was deferred, and what that defers. Only for the host, outside a frame.
    void flush();

    double frameRate() const { return _frameRate; }
    void setFrameRate(double perSecond) { _frameRate = perSecond; }

    Signal<double> enterFrame;  ///< the frame's seconds; also while a game is paused
    Signal<> exitFrame;         ///< for layout, after all of the frame's changes

    // --- Time and chance ---

    /// Wall-clock milliseconds since the Unix epoch.
    double now() const;
    Timers& timers() { return _timers; }
    /// For all that decides how a game goes.
    Random& random() { return _random; }
    /// For particles and sound variants, which must not disturb a replay.
    Random& effectsRandom() { return _effectsRandom; }

    // --- Files ---

    const Package& package() const { return _package; }
    Loader& loader() { return _loader; }
    const std::filesystem::path& homeFolder() const { return _homeFolder; }
    /// The store `<home>/<name>.json`, opened on first use. Throws `FileError`.
    LocalStore& store(const std::string& name);

    // --- The device; the host emits these ---

    std::vector<std::string> preferredLanguages() const;
    /// Emits `keyDown`, and quits on a back key that nobody took.
    void pressKey(Key key);

    Signal<const ScreenTouch&> touched;
    Signal<const ScreenWheel&> wheeled;
    Signal<KeyEvent&> keyDown;
    Signal<Key> keyUp;
    Signal<> activated;
    Signal<> deactivated;
    Signal<const std::vector<std::string>&> invoked;

    // --- Endings ---

    Signal<const UncaughtError&> uncaughtError;

    /// What ends the program through `fail`, before the player is told. It is no uncaught error: the handler
    /// that met it has dealt with it.
    Signal<const UncaughtError&> failed;

    void quit();
    /// Tells the player why the program cannot go on, and quits with a failure. Only the first call counts.
    /// The message names the file at fault, where there is one.
    void fail(const std::string& message);
    /// Set once the program is to end.
    std::optional<int> exitStatus() const { return _exitStatus; }

private:
    Platform& _platform;
    Package _package;
    std::filesystem::path _homeFolder;
    Loader _loader;
    Timers _timers;
    Random _random;
    Random _effectsRandom;
    std::map<std::string, std::unique_ptr<LocalStore>> _stores;
    std::vector<std::function<void()>> _deferred;
    double _frameRate = 30;
    std::optional<int> _exitStatus;
};

}  // namespace engine
