#pragma once

#include "engine/framework/GameEngine.h"
#include "engine/runtime/Signal.h"
#include "engine/services/Analytics.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class GameTheme;
class LoadingMovie;

/// The application object: the engine that holds the current state, and what all states share.
/// `app::Application` creates it and starts the game.
class Main : public engine::GameEngine {
public:
    static constexpr int STAGE_WIDTH = 960;
    /// At 16:9 and wider; a narrower screen has a higher stage.
    static constexpr int STAGE_HEIGHT = 540;

    /// Needs the runtime and the stage.
    static Main& create();
    static Main& getInst();

    Main();
    ~Main() override;

    /// A file "developer" lies in the application folder.
    static bool developer();

    /// There from before the first state.
    GameTheme& gameTheme() const;
    void setGameTheme(std::shared_ptr<GameTheme> theme) { _gameTheme = std::move(theme); }

    // --- The loading movie ---

    /// Covers the screen, with a random hint.
    void showLoading();
    void hideLoading();
    LoadingMovie& loadingMovie() { return *_loading; }
    /// Between `showLoading` and `hideLoading`, in every frame in which the movie has visibly moved.
    engine::Signal<> loaderShowed;

    // --- The command line ---

    std::optional<std::string> getAutostartLevel() const;
    /// For a level that does not load, which the map would otherwise start again and again.
    void dropAutostartLevel();
    /// In cells; NaN when none is given.
    double getStartOffset() const;

    // --- Analytics ---

    /// The device has an analytics client, and this is not a developer's.
    static bool flurryEnabled();
    /// Sends nothing unless `flurryEnabled`: `Main::logEvent("Give up", {{"Place", "free run"}})`.
    static void logEvent(std::string_view name, const engine::Analytics::Properties& properties = {});
    /// A milestone of start-up, sent until the first level has been run.
    void reportFirstLoadingEvent(std::string_view name) const;
    /// None starts once the program is to end, whatever comes back to the foreground then.
    void startFlurrySession();
    void stopFlurrySession();

private:
    void setUpAnalytics();
    void onInvoke(const std::vector<std::string>& arguments);
    std::optional<std::string> argumentAfter(std::string_view prefix) const;

    double _appStartTime;
    bool _developer;
    bool _flurrySessionActive = false;
    std::vector<std::string> _commandLineArgs;
    std::shared_ptr<GameTheme> _gameTheme;
    std::unique_ptr<LoadingMovie> _loading;
    engine::Subscription _invoked;
    engine::Subscriptions _errorReports;
};

}  // namespace game
