/*
 * Gives the core tests a running engine on temporary folders, a small set of parameters and access
 * to the saved file. loadParams writes SMALL_PARAMS and steps the engine until it is read;
 * loadGameData builds on that and creates the player, campaign and task singletons in turn. The
 * store helpers work on the file on disk, so a test can tell what was saved from what is merely
 * held in memory.
 */
#pragma once

#include "engine/audio/SoundManager.h"
#include "engine/runtime/Logger.h"
#include "engine/services/FileAnalytics.h"
#include "game/core/Campaign.h"
#include "game/core/PlayerData.h"
#include "game/core/TaskManager.h"
#include "game/shared/Assert.h"
#include "game/shared/Params.h"
#include "support/EngineScope.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace test {

/// Four levels with gates on the second and the fourth; a life comes back in 100 seconds.
inline constexpr const char* SMALL_PARAMS = R"({
  "params": {
    "common": {
      "hero": { "maxLives": 5, "liveRestoreSpeedPerSec": 0.01 },
      "herolist": {
        "booted": { "required": { "blueboot": 20 } },
        "plain": { "default": false, "herourl": "plain.swf" },
        "free": {},
        "winged": { "required": { "blueboot": 20, "paperbird": 3 } }
      },
      "tokenlist": { "blueboot": {}, "paperbird": {} }
    },
    "backgrounds": { "a": {}, "b": {}, "c": {} },
    "campaign": [
      { "level": "levels_01", "tasks": [
        { "id": "0101", "preset": "more", "type": "coin", "value": 100, "icon": "nut" },
        { "id": "0102", "preset": "all", "type": "battery" },
        { "id": "0103", "preset": "less", "type": "damage", "value": 0 } ] },
      { "level": "levels_02", "starsrequired": 2, "tasks": [] },
      { "level": "levels_03", "tasks": [] },
      { "level": "levels_04", "starsrequired": 5, "tasks": [] }
    ]
  },
  "tasks": {
    "more": { "class": "Countable", "action": "deactivate" },
    "all": { "class": "Countable", "action": "deactivate", "condition": "all" },
    "less": { "class": "Countable", "action": "hero", "condition": "less" },
    "boosters": { "class": "BoosterTask" },
    "odd": { "class": "Odd" }
  },
  "presets": { "coin": { "default": { "width": 40 } } },
  "macro": { "row": { "objects": [] } }
})";

/// An engine on an empty application folder, with its log collected.
class CoreFixture : public testing::Test {
protected:
    CoreFixture() {
        engine::Singletons::create<engine::SoundManager>(engine::openNullAudioDevice());
        // Connected in the constructor, so log also holds the lines written while a test loads its
        // data.
        _log = engine::Log::get().written.connect(
            [this](const engine::LogLine& line) { log.push_back(line.text); });
    }

    // With oneFile false the single file is still written, but the values come from the separate
    // files that the test has put in the folder.
    void loadParams(bool oneFile = true) {
        app.write(game::Params::ALL_PARAMS_FILE, SMALL_PARAMS);
        game::Params::init(oneFile);
        scope.step();
    }

    // PlayerData::load throws when the store cannot be opened or kept aside. The exception passes
    // through here, and Campaign and TaskManager are then not created.
    game::PlayerData& loadGameData() {
        loadParams();
        game::PlayerData::init();
        game::PlayerData::get().load();
        game::Campaign::init();
        game::TaskManager::init();
        return game::PlayerData::get();
    }

    // Returns a new path each time, so a test may append ".old" to the result without changing the
    // fixture.
    std::filesystem::path storeFile() const { return scope.home.path() / "Brakko2D.json"; }
    void writeStore(std::string_view text) const { scope.home.write("Brakko2D.json", text); }
    // Parses the file anew on each call, so it shows the last successful save.
    engine::Json storedProfile() const {
        return engine::parseJson(readFile(storeFile()))["playerData"]["Default"];
    }

    // The whole message is compared, prefix included, so a test passes exactly the text that
    // follows the prefix.
    static auto failsAssertion(const std::string& message) {
        return testing::ThrowsMessage<game::AssertionError>(testing::StrEq("Assertion failed! " + message));
    }

    // Must stay before scope, which is built from its path and is destroyed before the folder
    // goes.
    TempDir app;
    EngineScope scope{app.path()};
    std::vector<std::string> log;

private:
    // Declared last so that it is released first: its callback writes to log, which must still
    // exist.
    engine::Subscription _log;
};

}  // namespace test
