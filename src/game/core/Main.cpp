/*
 * Sets up the application singleton and serves what the states share: the loading movie, the
 * command line and the analytics session. Arguments arrive by a signal of the runtime, are stored
 * once and are searched by prefix at each question. Analytics calls are made only where
 * `flurryEnabled` holds, that is, with a client present and no developer file.
 */
#include "game/core/Main.h"

#include "engine/runtime/Logger.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Uncaught.h"
#include "game/core/LoadingMovie.h"
#include "game/core/PlayerData.h"
#include "game/core/localization/Local.h"
#include "game/shared/Assert.h"
#include "game/shared/BuildSettings.h"
#include "game/shared/Params.h"

#include <charconv>
#include <cmath>

namespace game {

using namespace engine;

namespace {

constexpr Logger logger{"Main"};
// In milliseconds: five minutes, 300000.
constexpr double CONTINUE_SESSION_TIME = 5 * 60 * 1000;
constexpr const char* FIRST_LEVEL = "levels/levels_01.json";

Analytics& analytics() {
    return Singletons::require<Analytics>();
}

// Connected only by `setUpAnalytics`, so a client is there to take the report. An event error
// carries just its number: 7 is logged as "EventError_7".
void reportError(const UncaughtError& error) {
    switch (error.kind) {
    case UncaughtError::Kind::Error:
        return analytics().logError(error.name, error.message + "\n" + error.stack);
    case UncaughtError::Kind::Event:
        return analytics().logError("EventError_" + std::to_string(error.errorId), "");
    case UncaughtError::Kind::Unknown: return analytics().logError("Unknown error", "");
    }
}

/// 0 for an empty text, NaN for one that is not wholly a finite number.
double toNumber(std::string_view text) {
    if (text.empty())
        return 0;
    // `from_chars` takes no leading plus. "+12.5" gives 12.5, while "12px" gives NaN because
    // parsing ends before the "p".
    if (text.starts_with('+'))
        text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(number) ? number : NAN;
}

}  // namespace

Main& Main::create() {
    // Adopted under the base type, which is why `getInst` and `developer` look up a `GameEngine`
    // and cast it down.
    Main& main = Singletons::adopt<GameEngine, Main>();
    // Must follow the adoption: `developer` finds the object through the singletons and answers
    // false while there is none, so a developer's run would pass for a player's.
    if (flurryEnabled())
        main.setUpAnalytics();
    return main;
}

Main& Main::getInst() {
    return dynamic_cast<Main&>(GameEngine::get());
}

// Members are built in the order of their declaration, so `loaderShowed` exists before the loading
// movie takes a reference to it. The developer file is looked for once, here.
Main::Main()
    : _appStartTime(Runtime::get().now()),
      _developer(Runtime::get().package().exists("developer")),
      _loading(std::make_unique<LoadingMovie>(loaderShowed)),
      _invoked(Runtime::get().invoked.connect(std::bind_front(&Main::onInvoke, this))) {}

Main::~Main() = default;

bool Main::developer() {
    const auto* main = dynamic_cast<const Main*>(Singletons::find<GameEngine>());
    return main && main->_developer;
}

GameTheme& Main::gameTheme() const {
    assertThat(_gameTheme != nullptr, "the theme is not built yet");
    return *_gameTheme;
}

void Main::showLoading() {
    // The hint is only dressing: without it the movie still covers the change that it is shown for.
    std::string hint;
    guarded([&hint] {
        const Record hints = Params::get()["hints"];
        const Record key = hints.at(Runtime::get().effectsRandom().index(hints.size()));
        hint = key ? Local::get(key.toText()) : "";
    });
    _loading->showWithHint(hint);
}

void Main::hideLoading() {
    _loading->hide();
}

std::optional<std::string> Main::getAutostartLevel() const {
    return argumentAfter("level=");
}

void Main::dropAutostartLevel() {
    std::erase_if(_commandLineArgs,
                  [](const std::string& argument) { return argument.starts_with("level="); });
}

double Main::getStartOffset() const {
    // No argument gives NaN, and so does "offset=abc", but a bare "offset=" gives 0.
    const std::optional<std::string> text = argumentAfter("offset=");
    return text ? toNumber(*text) : NAN;
}

void Main::onInvoke(const std::vector<std::string>& arguments) {
    // Only the first invocation counts; later ones no longer reach this method.
    _invoked.cancel();
    for (const std::string& argument : arguments)
        logger.info("Command line arg: {0}", argument);
    _commandLineArgs = arguments;
}

// The first match wins. A bare "level=" yields an empty string, which differs from no argument at
// all.
std::optional<std::string> Main::argumentAfter(std::string_view prefix) const {
    for (const std::string& argument : _commandLineArgs)
        if (argument.starts_with(prefix))
            return argument.substr(prefix.size());
    return std::nullopt;
}

bool Main::flurryEnabled() {
    return Singletons::find<Analytics>() && !developer();
}

void Main::logEvent(std::string_view name, const Analytics::Properties& properties) {
    if (flurryEnabled())
        analytics().logEvent(name, properties);
}

void Main::reportFirstLoadingEvent(std::string_view name) const {
    // The order matters: the profile is asked only when analytics are on, and it must be loaded by
    // then. The time goes out in seconds, so 4500 ms are sent as 4.5.
    if (flurryEnabled() && PlayerData::get().getLevelRun(FIRST_LEVEL) == 0)
        logEvent(name, {{"time", (Runtime::get().now() - _appStartTime) / 1000}});
}

void Main::startFlurrySession() {
    // The exchange stands last, so the flag is set only when a session really starts; a second
    // call finds it set and does nothing.
    if (flurryEnabled() && !Runtime::get().exitStatus() && !std::exchange(_flurrySessionActive, true))
        analytics().startSession();
}

void Main::stopFlurrySession() {
    // Clears the flag and stops only a session that was started, so repeated calls are harmless.
    if (flurryEnabled() && std::exchange(_flurrySessionActive, false))
        analytics().stopSession();
}

void Main::setUpAnalytics() {
    analytics().configure({.appVersion = std::string(build::VERSION),
                           .apiKey = std::string(build::ANALYTICS_KEY),
                           .continueSessionTime = CONTINUE_SESSION_TIME,
                           .logging = true});
    _errorReports += Runtime::get().uncaughtError.connect(reportError);
    _errorReports += Runtime::get().failed.connect(reportError);
}

}  // namespace game
