/*
 * Gives the run tests a complete game in a temporary folder, driven through playtest::Driver. A
 * test edits `params`, `screen` or files, and launch() then writes the parameters and creates the
 * game; startLevel() does this itself if no game exists yet. From there the short helpers read the
 * current run or send input. At the end TearDown() compares the logged errors with expectedErrors,
 * so an unexpected one fails the test.
 */
#pragma once

#include "engine/audio/SoundManager.h"
#include "game/core/Main.h"
#include "game/core/PlayerData.h"
#include "game/run/GameState.h"
#include "game/run/Hero.h"
#include "game/run/LoadingState.h"
#include "game/shared/Params.h"
#include "playtest/Driver.h"
#include "support/Folders.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

/// The real game, with levels and parameters of the test's own and no ads. Nothing may be logged unless the
/// test says so.
class RunFixture : public testing::Test {
protected:
    static constexpr const char* LEVEL = "levels/levels_01.json";
    static constexpr const char* FAR_EXIT = R"({"type": "exit", "x": 700, "y": 12})";
    // Fixed traps 17 cells apart, at x 5, 22, 39 and 56. There is no exit among them, so
    // startLevel() adds the far one.
    static constexpr const char* THREE_TRAPS =
        R"({"type": "trap_fixed", "x": 5, "y": 1.4}, {"type": "trap_fixed", "x": 22, "y": 1.4},
                                                  {"type": "trap_fixed", "x": 39, "y": 1.4}, {"type": "trap_fixed", "x": 56, "y": 1.4})";

    RunFixture()
        : params(engine::parseJson(test::readFile(test::packageDir() / game::Params::ALL_PARAMS_FILE))) {
        app.mirror(test::packageDir());
        common()["kelvraShowPeriod"] = common()["kelvraShowPeriodEndLevel"] = 0;
    }

    // The game is shut down before the errors are counted, so that those logged while it closes
    // count too. A test that never launched has nothing to check.
    void TearDown() override {
        if (!game)
            return;
        game->shutDown();
        EXPECT_THAT(game->errors(), testing::SizeIs(expectedErrors));
        EXPECT_THAT(game->uncaughtErrors(), testing::IsEmpty());
    }

    // A reference into `params`: changes reach the game only if they are made before launch()
    // writes the file.
    engine::Json& common() { return params["params"]["common"]; }

    /// To the map.
    void launch() {
        app.write(game::Params::ALL_PARAMS_FILE, params.dump());
        game.emplace(playtest::Options{.appFolder = app.path(), .screen = screen});
        // Connected before the first frames are run, so sounds of the start are recorded as well.
        _listening = engine::SoundManager::get().played.connect(
            [this](std::string_view name) { sounds.emplace_back(name); });
        game->run("until state=menu 100\nwait 4");
    }

    /// As the first level, through the menus; one without an exit ends far ahead. `more` holds further keys
    /// of the level file.
    void startLevel(const std::string& objects, const std::string& more = "") {
        // The search is for the quoted word in the text, so it finds an exit at any place in the
        // list. With empty `objects` no comma is put before the added exit.
        std::string all = objects;
        if (objects.find(R"("exit")") == std::string::npos)
            all += (objects.empty() ? "" : ", ") + std::string(FAR_EXIT);
        // `more` is placed directly before "params", so unless empty it must end with a comma.
        app.write(LEVEL, "{" + more + R"("params": {"startY": 1.6}, "objects": [)" + all + "]}");
        if (!game)
            launch();
        game->run("click START\nuntil screen=prelevel_menu 10\nwait 2\nclick START\nwait 3");
    }
    void startRun(const std::string& objects = FAR_EXIT) {
        startLevel(objects);
        game->run("until state=game 10\nwait 15");
    }
    // Skips the menus by setting the loading state directly, and therefore needs launch() first.
    void startFreeRun() {
        game::Main::getInst().setState(std::make_shared<game::LoadingState>("", true));
        game->run("until state=game 10");
    }

    // Valid only while a run exists; hero() and animation() depend on it.
    static game::GameState& run() { return game::GameState::current(); }
    static game::Hero& hero() { return run().getHero(); }
    static game::PlayerData& profile() { return game::PlayerData::get(); }
    static std::string animation() { return hero().getArmature().currentAnimation(); }
    static double stat(std::string_view action, std::string_view type) {
        return game::GameState::getLevelStatistic().getValueByActionType(action, type);
    }
    static double nuts() { return stat("deactivate", "coin"); }

    void jump() { game->tap({100, 300}); }
    void shoot() { game->tap({800, 300}); }
    // The default limit is 20 seconds at 60 frames each. The result must be looked at, because
    // running out of frames is reported only there.
    [[nodiscard]] bool until(const std::function<bool()>& condition, int frames = 1200) {
        return game->stepUntil(condition, frames);
    }
    bool shows(std::string_view text) const { return game->snapshot().shows(text); }
    // Compares the beginning of the name, so numbered variants of one sound are counted together.
    long timesPlayed(std::string_view name) const {
        return std::count_if(sounds.begin(), sounds.end(),
                             [&](const std::string& sound) { return sound.starts_with(name); });
    }

    // Declared before `game` and so destroyed after it: the folder outlives the game that uses it.
    test::TempDir app;
    engine::Json params;
    /// Of the device, in its pixels; at any aspect but 16:9 the stage has bars beside it or above and below.
    engine::Size screen{1280, 720};
    std::optional<playtest::Driver> game;
    std::vector<std::string> sounds;
    std::size_t expectedErrors = 0;

private:
    // Declared last and so ended first, before the list that its callback fills is gone.
    engine::Subscription _listening;
};
