/*
 * Checks how the game gets from its package to the menu, and what it says when it cannot. Some
 * tests run app::Startup or the playtest driver in the process and then read shared singletons
 * such as Stage and Main, which is why the application or driver is built first. Another runs the
 * built executable through the shell. Tests that spoil a package do it in a mirrored temporary
 * folder.
 */
#include "app/Startup.h"

#include "Commands.h"
#include "app/Application.h"
#include "engine/audio/AudioDevice.h"
#include "engine/display/NullGraphics.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Logger.h"
#include "game/core/LoadingMovie.h"
#include "game/core/Main.h"
#include "playtest/Driver.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace game;
using namespace testing;
namespace fs = std::filesystem;

namespace {

TEST(Startup, TheLaterChainOpensTheMenuWhicheverItIs) {
    using Chain = void (app::Startup::*)();
    const std::pair<Chain, Chain> orders[] = {{&app::Startup::loadData, &app::Startup::loadTheme},
                                              {&app::Startup::loadTheme, &app::Startup::loadData}};
    // Both orders begin with a new application and an empty home folder, so nothing loaded by the
    // first can help the second.
    for (const auto& [first, second] : orders) {
        const test::TempDir home;
        VirtualPlatform platform;
        app::Application application(platform, std::make_unique<NullGraphics>(Size{960, 540}),
                                     openNullAudioDevice(), {test::packageDir(), home.path()});
        // Counts the log lines that mark the meeting of the two chains: none may come after the
        // first chain and exactly one after the second, or the menu would open too early or twice.
        int joins = 0;
        const Subscription log = Log::get().written.connect([&](const LogLine& line) {
            joins += line.text.find("firstLoad_Loading_4") != std::string::npos;
        });
        app::Startup startup;
        const auto finish = [&](Chain chain) {
            (startup.*chain)();
            // Thirty frames of 1/30 make one second of game time. Files are delivered before the
            // step, so the frame can already act on them.
            for (int frame = 0; frame < 30; ++frame) {
                Runtime::get().loader().deliverAll();
                Runtime::get().step(1.0 / 30);
            }
        };

        finish(first);
        EXPECT_EQ(joins, 0);
        EXPECT_TRUE(Main::getInst().loadingMovie().showing());
        EXPECT_EQ(playtest::currentState(), "starting");
        finish(second);
        EXPECT_EQ(playtest::currentScreen(), "main");
        EXPECT_EQ(joins, 1);
        EXPECT_FALSE(Main::getInst().loadingMovie().showing());
    }
}

TEST(Startup, AChainThatCannotFinishSaysWhichFileAndWhy) {
    struct Case {
        const char* file;
        const char* content;  // null: missing
        const char* cause;
    };
    // The cases for allParams.json fail at ever later stages: the file is absent, cut off, of the
    // wrong kind, empty of keys, and at last only partly filled.
    const Case cases[] = {
        {"data/allParams.json", nullptr, "No such file"},
        {"data/allParams.json", "{\"params\": ", "line 1"},
        {"data/allParams.json", "[]", "not a JSON object"},
        {"data/allParams.json", "{}", "params: is missing"},
        {"data/allParams.json", R"({"params": {"common": {"hero": {"maxLives": 5}}}})", ": is missing"},
        {"assets/menu.atf", nullptr, "No such file"},
        {"assets/menu.atf", "no picture", "ATF"},
        {"assets/menu.xml", "<TextureAtlas", "XML"},
        {"sounds/sounds.zip", nullptr, "No such file"},
        {"sounds/sounds.zip", "no archive", "zip"},
    };
    for (const Case& c : cases) {
        const test::TempDir folder;
        folder.mirror(test::packageDir());
        if (c.content)
            folder.write(c.file, c.content);
        else
            fs::remove(folder.path() / c.file);
        // Building the driver must succeed even with the spoilt package; the error is due within
        // the five frames stepped below.
        playtest::Driver game({.appFolder = folder.path()});
        EXPECT_THROW(game.step(5), playtest::PlaytestError) << c.file;
        EXPECT_EQ(game.exitStatus(), EXIT_FAILURE);
        EXPECT_THAT(game.platform().shownError, AllOf(HasSubstr(c.file), HasSubstr(c.cause)));
        // A failure told to the player must not turn up again as an uncaught error.
        EXPECT_THAT(game.uncaughtErrors(), IsEmpty());
    }
}

TEST(Startup, TheGameGoesOnWithoutItsLoadingMovieAndTexts) {
    const test::TempDir folder;
    folder.mirror(test::packageDir());
    folder.write("swf/loading.swf", "no movie");
    fs::remove_all(folder.path() / "localization");
    playtest::Driver game({.appFolder = folder.path()});
    game.step(30);

    // The movie cannot be read, yet loaderShowed must still fire within the 5 given to stepUntil,
    // or whoever waits for the loading screen would wait forever.
    bool shown = false;
    const Subscription listener = Main::getInst().loaderShowed.connect([&] { shown = true; });
    Main::getInst().showLoading();
    EXPECT_TRUE(game.stepUntil([&] { return shown; }, 5));
    EXPECT_THAT(game.uncaughtErrors(), IsEmpty());
}

TEST(Startup, TheExecutableReportsAStoreThatCannotBeOpenedAndFails) {
    const test::TempDir folder;
    folder.mirror(test::packageDir());
    // copy_file without options refuses a target that exists, so the mirrored entry has to go
    // first.
    fs::remove(folder.path() / "brakko");
    fs::copy_file(test::buildDir() / "app" / "brakko", folder.path() / "brakko");
    const test::TempDir data;
    // A plain file already has the name of the game's data folder, so no folder can be made there.
    data.write("brakko", "a file where the folder should be");

    // On a hang, timeout ends the program and exits with 124, which the check for EXIT_FAILURE
    // tells apart from the expected failure.
    const auto [status, output] = test::runCommand(
        "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none XDG_DATA_HOME='" + data.path().string() +
        "' timeout 120 '" + (folder.path() / "brakko").string() + "'");
    EXPECT_EQ(status, EXIT_FAILURE);
    EXPECT_THAT(output, HasSubstr("The game cannot start. " + (data.path() / "brakko").string()));
}

TEST(Startup, TheStageIsNeverStretched) {
    struct Case {
        Size screen;
        double stageHeight;
        Rect viewport;
    };
    // The stage is 960 wide and between 540 and 720 high; what is left of the screen becomes bars.
    // At 600x270 the scale is 270 / 540 = 0.5, the picture 480 wide and each bar (600 - 480) / 2 =
    // 60. At 480x800 the scale is again 0.5, but the height stops at 720, so 360 is used and (800
    // - 360) / 2 = 220 stays free above and below.
    const Case cases[] = {{{480, 270}, 540, {0, 0, 480, 270}},
                          {{480, 360}, 720, {0, 0, 480, 360}},
                          {{600, 270}, 540, {60, 0, 480, 270}},
                          {{480, 800}, 720, {0, 220, 480, 360}}};
    for (const Case& c : cases) {
        const playtest::Driver game({.appFolder = test::packageDir(), .screen = c.screen});
        EXPECT_EQ(Stage::get().stageWidth(), 960);
        EXPECT_EQ(Stage::get().stageHeight(), c.stageHeight);
        EXPECT_EQ(Stage::get().viewport(), c.viewport);
    }
}

}  // namespace
