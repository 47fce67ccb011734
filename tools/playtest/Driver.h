#pragma once

#include "engine/runtime/InputEvents.h"
#include "engine/runtime/Subscription.h"
#include "engine/runtime/VirtualPlatform.h"
#include "playtest/HomeFolder.h"
#include "playtest/PlaytestError.h"
#include "playtest/Snapshot.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace app {
class Application;
}
namespace engine {
class VirtualReachability;
}

namespace playtest {

struct Options {
    std::filesystem::path appFolder;
    std::filesystem::path homeFolder;    ///< empty for a fresh temporary one
    std::vector<std::string> arguments;  ///< the game's own, such as "level=levels/levels_03.json"
    engine::Size screen{1280, 720};
    std::uint64_t seed = 1;
    bool gpu = false;  ///< without it a screenshot is an error
    int workers = 0;   ///< threads that load; with none, and no GPU, the process may fork
};

/// The real game on a virtual clock, offline and as fast as it goes. A frame lasts 1 / the game's frame rate,
/// every load ends before the next frame, and nothing is drawn unless asked for. Positions are stage pixels.
/// While a driver lives, the game's singletons can be used directly. What fails throws `PlaytestError`.
class Driver {
public:
    static constexpr int DEFAULT_PATIENCE = 20000;

    /// The game has been launched and activated; its first frame is still to come.
    explicit Driver(const Options& options);
    ~Driver();

    /// Runs a script, one command a line, and returns what it printed.
    std::string run(std::string_view script);

    /// Stops early when the game quits. Fails when it gives up with an error, or had already ended.
    void step(int frames = 1);
    /// Runs frames until the condition holds; false when it still does not after `maxFrames`.
    [[nodiscard]] bool stepUntil(const std::function<bool()>& condition, int maxFrames = DEFAULT_PATIENCE);
    std::int64_t frame() const { return _frame; }

    // --- Input that takes no time ---

    void press(int id, engine::Point at);
    void move(int id, engine::Point to);
    void release(int id);
    void keyDown(engine::Key key);
    void keyUp(engine::Key key);
    void setActive(bool active);
    void setNetwork(bool up);
    /// Moves the wall clock, also backwards.
    void moveClock(double seconds) { _platform.clock += seconds * 1000; }

    // --- Input that takes two frames: one down, one up ---

    void tap(engine::Point at);
    /// Taps the button with that label, which must be visible and not covered.
    void click(std::string_view label);
    void key(engine::Key key);

    // --- What came of it ---

    /// Draws a frame, to count its calls. Snapshot.h has cheaper ways to single values.
    Snapshot snapshot() const;
    void shot(const std::filesystem::path& pngFile) const;

    /// Log lines so far, as "Logger: text". `errors` has the fatal ones too.
    const std::vector<std::string>& warnings() const { return _warnings; }
    const std::vector<std::string>& errors() const { return _errors; }
    const std::vector<std::string>& uncaughtErrors() const { return _uncaught; }
    /// Those so far, as "class: message", which leaves the list empty: for errors that a caller expects.
    std::vector<std::string> takeUncaughtErrors() { return std::exchange(_uncaught, {}); }
    /// Set once the game has ended.
    std::optional<int> exitStatus() const;

    engine::VirtualPlatform& platform() { return _platform; }
    const std::filesystem::path& homeFolder() const { return _home.path(); }

    /// Shuts the game down as its window's closing does, so that errors on the way out are collected too.
    /// Only the lists of log lines may be asked for afterwards.
    void shutDown();

private:
    void collectReports();
    void requireRunning() const;
    void touch(int id, engine::TouchPhase phase, engine::Point at);

    bool _gpu;
    HomeFolder _home;
    engine::VirtualPlatform _platform;
    std::vector<std::string> _warnings;
    std::vector<std::string> _errors;
    std::vector<std::string> _uncaught;
    engine::Subscriptions _reports;
    std::unique_ptr<app::Application> _application;
    engine::VirtualReachability* _network = nullptr;
    std::map<int, engine::Point> _fingers;
    std::int64_t _frame = 0;
};

}  // namespace playtest
