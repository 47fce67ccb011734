/*
 * Checks the scripted player from both sides: in the process, through a playtest::Driver, and as a
 * built command that reads its script from standard input. The driver starts the game, after which
 * the tests reach the same stage and pop-ups through the engine's singletons, so objects they add
 * are there for the script to click. Failures are expected as a PlaytestError in the process and
 * as exit status 1 from the command.
 */
#include "Commands.h"
#include "engine/codec/Bitmap.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/runtime/Package.h"
#include "engine/ui/Button.h"
#include "engine/ui/PopUpManager.h"
#include "playtest/Driver.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace testing;
using playtest::PlaytestError;

namespace {

TEST(Playtest, ABadLineFailsWithItsNumberAndTheReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"jump", "no such command"},
        {"wait", "expected: wait N"},
        {"wait -1", "negative"},
        {"tap 1 nan", "'nan'"},
        {"key enter", "no such key"},
        {"release 3", "finger 3 is not down"},
        {"network sideways", "up or down"},
        {"until y>=3", "a condition is"},
        {"until state=game 4", "not reached in 4 frames"},
        {"click NO SUCH LABEL", "no such text"},
        {"shot a.png", "without a GPU"},
    };
    playtest::Driver game({.appFolder = test::packageDir()});
    for (const auto& c : cases)
        EXPECT_THAT([&] { game.run(std::string("# a comment\r\n\n") + c.first); },
                    ThrowsMessage<PlaytestError>(AllOf(StartsWith("line 3"), HasSubstr(c.second))));
}

TEST(Playtest, ClickReachesOnlyAButtonThatAPlayerCouldTap) {
    // This wide screen leaves bars of 60 at the sides and shows the stage at half size. The middle
    // of the button below, stage x 800, is thus at screen x 460; a tap at 400, with the bar
    // forgotten, would land at stage x 680, left of the button.
    playtest::Driver game({.appFolder = test::packageDir(), .screen = {600, 270}});
    game.step(30);
    int triggers = 0;
    const auto button = Stage::get().add<ui::Button>("TWO WORDS");
    button->setPosition({700, 20});
    button->setWidth(200);
    button->setHeight(60);
    button->onTriggered([&] { ++triggers; });
    // Has the same words but is no button, so the click must not settle on it.
    Stage::get().add<TextField>(200, 40, "TWO WORDS");
    game.run("wait 1\nclick TWO WORDS");
    EXPECT_EQ(triggers, 1);

    const auto popUp = ui::PopUpManager::get().open<ui::Button>("ABOVE");
    EXPECT_THAT(game.snapshot().popups, ElementsAre("Button"));
    EXPECT_THROW(game.click("TWO WORDS"), PlaytestError);
    ui::PopUpManager::get().removePopUp(*popUp);
    // With the pop-up gone, only the button's own invisibility can refuse the second click.
    button->visible = false;
    EXPECT_THROW(game.click("TWO WORDS"), PlaytestError);
    EXPECT_EQ(triggers, 1);
}

TEST(Playtest, TheCommandTakesAScreenshotAndTellsFailureByItsStatus) {
    const test::TempDir folder;
    const auto run = [&](const std::string& options, const std::string& script) {
        // The GL libraries are unloaded with memory that the leak check would blame on the game.
        return test::runCommand("ASAN_OPTIONS=detect_leaks=0 '" + (test::buildDir() / "playtest").string() +
                                "' --app '" + test::packageDir().string() + "' " + options + " - < '" +
                                folder.write("script", script).string() + "'");
    };
    const std::filesystem::path shot = folder.path() / "shot.png";
    const test::CommandResult good = run("--screen 320x180", "wait 3\nshot " + shot.string() + "\nprint");
    // Stops here on failure, as there may then be no picture to decode.
    ASSERT_EQ(good.status, 0) << good.output;
    EXPECT_THAT(good.output, HasSubstr(R"({"state":)"));
    EXPECT_EQ(decodePicture(readFile(shot)).width, 320);

    EXPECT_THAT(run("--no-gpu", "until state=game 2"), FieldsAre(1, HasSubstr("line 1")));
    // The script is empty, so this failure can come from the options alone.
    EXPECT_THAT(run("--screen 0x0", ""), FieldsAre(1, HasSubstr("side of the screen")));
}

}  // namespace
