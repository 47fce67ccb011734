/*
 * Checks that a save which is interrupted or refused leaves a whole profile behind. The tests
 * share one home folder that outlasts the game, and storedNumber() launches again on it to read
 * what reached the disk. A save puts the same number in two places, so a mixture of old and new
 * shows as a mismatch.
 */
#include "game/core/PlayerData.h"
#include "playtest/Driver.h"
#include "support/Folders.h"
#include "support/FullDisk.h"
#include "support/Seed.h"

#include <gmock/gmock.h>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

using namespace game;
using namespace testing;
namespace fs = std::filesystem;

namespace {

class Saving : public Test {
protected:
    void launch() {
        // emplace() destroys the former game before it builds the next, so two never use the home
        // folder at once.
        game.emplace(playtest::Options{.appFolder = test::packageDir(), .homeFolder = home.path()});
        ASSERT_TRUE(game->stepUntil([] { return playtest::currentState() == "menu"; }, 100));
    }

    /// Two values that change in one save, so that a torn profile shows.
    static void saveNumber(int number) {
        PlayerData::get().tokenItems()["blueboot"] = number;
        PlayerData::get().setScores(number);
    }

    int storedNumber() {
        launch();
        EXPECT_THAT(game->warnings(), IsEmpty());
        EXPECT_EQ(PlayerData::get().tokenCount("blueboot"), PlayerData::get().scores());
        return PlayerData::get().scores();
    }

    // Declared before the game, so that it is destroyed after it.
    const test::TempDir home;
    std::optional<playtest::Driver> game;
};

TEST_F(Saving, AKillLeavesTheOldProfileOrTheNew) {
    // The mapping is shared, so the parent sees what the child writes after the fork. Ordinary
    // memory would be copied.
    void* page =
        mmap(nullptr, sizeof(std::atomic_int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(page, MAP_FAILED);
    std::atomic_int& saved = *new (page) std::atomic_int;
    engine::Random random = test::seededRandom();

    int number = storedNumber();
    for (int kills = 0; kills < 20; ++kills) {
        // A negative value means that the child has not finished a save yet.
        saved = -1;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child never leaves this loop and ends only by the signal, so it runs none of the
        // test's teardown.
        while (child == 0) {
            saveNumber(++number);
            saved = number;
        }
        // waitpid() returns 0 while the child runs, so a child that dies early fails the test
        // instead of leaving this loop spinning.
        while (saved < 0)
            ASSERT_EQ(waitpid(child, nullptr, WNOHANG), 0) << "it died on its own";
        std::this_thread::sleep_for(std::chrono::microseconds(random.index(4000)));
        kill(child, SIGKILL);
        // Waits until the child is gone, so that nothing else writes to the folder during the
        // relaunch.
        waitpid(child, nullptr, 0);

        number = storedNumber();
        // The child records a number after its save returns. With 7 recorded, the kill may fall
        // before or after save 8 takes effect, so 7 and 8 are both right.
        ASSERT_THAT(number, AnyOf(saved.load(), saved + 1));
    }
    munmap(page, sizeof saved);
}

TEST_F(Saving, AFullDiskKeepsTheOldProfile) {
    launch();
    saveNumber(1);
    {
        const test::FullDisk full;
        saveNumber(2);
        game->run("wait 5\nclick START\nwait 30\nclick START\nuntil state=game 200\nwait 60");
    }
    EXPECT_THAT(game->errors(), Contains(HasSubstr("Failed to save")));
    EXPECT_THAT(game->uncaughtErrors(), IsEmpty());
    // The disk has room again by now, so this also shows that closing the game does not write the
    // 2 late.
    EXPECT_EQ(storedNumber(), 1);
}

TEST_F(Saving, AReadOnlyFolderKeepsTheOldProfileAndTheGamePlayable) {
    launch();
    saveNumber(1);
    const auto playReadOnly = [&] {
        constexpr uid_t NOBODY = 65534;  // permissions mean nothing to root
        // The mode must change before the user does, as the new user would not own the folder.
        fs::permissions(home.path(), fs::perms{0555});
        if (geteuid() == 0 && seteuid(NOBODY) != 0)
            std::_Exit(2);
        saveNumber(2);
        game->step(30);
        std::_Exit(PlayerData::get().scores() == 2 && game->uncaughtErrors().empty() ? 0 : 1);
    };
    EXPECT_EXIT(playReadOnly(), ExitedWithCode(0), "Failed to save playerData.*Permission denied");
    // The lambda ran in a child process, but its change of mode is on the disk and has to be
    // undone here.
    fs::permissions(home.path(), fs::perms::owner_all);
    EXPECT_EQ(storedNumber(), 1);
}

}  // namespace
