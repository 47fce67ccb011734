/*
 * Reads the state of the running game into a `Snapshot` and prints that as a line of JSON. `take`
 * combines the lookups below with the texts from the screen reader, then copies in the statistics
 * and the profile if there are any. `currentState`, `currentScreen` and `currentHero` also serve
 * callers that need a single value. The lookups go through the game's global objects, so a result
 * describes the moment of the call.
 */
#include "playtest/Snapshot.h"

#include "engine/display/Stage.h"
#include "engine/framework/State.h"
#include "engine/runtime/Singletons.h"
#include "engine/runtime/TypeName.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/ScreenNavigator.h"
#include "game/core/Main.h"
#include "game/core/PlayerData.h"
#include "game/core/TaskManager.h"
#include "game/run/GameState.h"
#include "game/run/Hero.h"
#include "game/run/LoadingState.h"
#include "playtest/ScreenReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace playtest {

using namespace engine;
using namespace game;

namespace {

/// Without its namespace.
std::string className(const DisplayObject& object) {
    const std::string name = typeName(typeid(object));
    // In "a::B" the last colon is at 2, which leaves "B". Without a colon, npos + 1 wraps to 0 and
    // the name stays whole.
    return name.substr(name.rfind(':') + 1);
}

std::vector<std::string> openPopUps() {
    std::vector<std::string> names;
    if (const auto* manager = Singletons::find<ui::PopUpManager>())
        for (const ui::ControlPtr& popUp : manager->popUps())
            names.push_back(className(*popUp));
    return names;
}

// Searches depth first. A navigator ends the search of its own branch; if its id is empty, the
// siblings after it are still tried.
std::string screenWithin(const DisplayObject& object) {
    if (const auto* navigator = dynamic_cast<const ui::ScreenNavigator*>(&object))
        return navigator->activeScreenId();
    if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object))
        for (const DisplayObjectPtr& child : container->children())
            if (std::string id = screenWithin(*child); !id.empty())
                return id;
    return {};
}

/// Whole numbers are printed without a fraction.
Json number(double value) {
    // 3.0 equals its integer and becomes 3, while 2.5 differs from it and stays as it is.
    return value == toInt(value) ? Json(toInt(value)) : Json(value);
}

Json toJson(const HeroStatus& hero) {
    return {{"x", number(hero.x)}, {"y", number(hero.y)}, {"energy", number(hero.energy)}};
}

Json toJson(const LevelStatistic& stats) {
    // Begins as an object because a default `Json` is null, which is what would be printed if
    // there were no counters.
    Json actions = Json::object();
    for (const auto& [action, counters] : stats.actions())
        for (const auto& [type, count] : counters)
            actions[action][type] = number(count);
    return actions;
}

}  // namespace

std::string_view currentState() {
    const State* state = Main::getInst().state();
    if (!state)
        return "starting";
    if (GameState::getState())
        return "game";
    // "menu" is what remains: a state that is not the loading state, while no run exists.
    return dynamic_cast<const LoadingState*>(state) ? "loading" : "menu";
}

std::string currentScreen() {
    return screenWithin(Stage::get());
}

std::optional<HeroStatus> currentHero() {
    const GameState* run = GameState::getState();
    if (!run)
        return std::nullopt;
    const Hero& hero = run->getHero();
    return HeroStatus{hero.x(), hero.y(), hero.energy()};
}

Snapshot Snapshot::take() {
    // `stats` and `profile` are not named here and keep their defaults unless the lookups below
    // find something.
    Snapshot snapshot{.state = std::string(currentState()),
                      .screen = currentScreen(),
                      .popups = openPopUps(),
                      .texts = visibleTexts(),
                      .hero = currentHero(),
                      .drawCalls = Stage::get().drawCalls()};
    if (const auto* tasks = Singletons::find<TaskManager>(); tasks && tasks->currentStatistic())
        snapshot.stats = *tasks->currentStatistic();
    if (const auto* player = Singletons::find<PlayerData>(); player && player->loaded())
        snapshot.profile = player->profile();
    return snapshot;
}

bool Snapshot::shows(std::string_view text) const {
    return std::ranges::find(texts, text) != texts.end();
}

std::string Snapshot::toJsonLine() const {
    // A missing screen, hero or profile is printed as null, so a reader finds the same keys in
    // each line.
    const Json line = {{"state", state},
                       {"screen", screen.empty() ? Json() : Json(screen)},
                       {"popups", popups},
                       {"texts", texts},
                       {"hero", hero ? toJson(*hero) : Json()},
                       {"stats", toJson(stats)},
                       {"profile", profile ? profile->toJson() : Json()},
                       {"drawCalls", drawCalls}};
    // An indent of -1 puts everything on one line. With `replace`, invalid UTF-8 in a text becomes
    // a replacement character, where the default handler would throw.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace playtest
