/*
 * Replays the stored routes and judges them by Verdict. Campaign levels and free run modules are
 * both Courses, split by courses() into two parameterised suites. Levels must be won with their
 * tasks done and with some tolerance in timing; modules must only be passed unhurt.
 */
#include "game/core/Campaign.h"
#include "routes/StoredRoutes.h"
#include "solve/Verdict.h"

#include <gmock/gmock.h>

#include <set>

using namespace solve;
using namespace testing;

namespace {

std::vector<Course> courses(bool levels) {
    std::vector<Course> all = Course::all(test::packageDir());
    // A campaign level has an empty module name. With `levels` true the courses that have one are
    // erased, with false those that have none.
    std::erase_if(all, [&](const Course& course) { return course.module.empty() != levels; });
    return all;
}

// Names the test after its course, so names must be unique and made of characters that GoogleTest
// accepts.
std::string nameOf(const TestParamInfo<Course>& info) {
    return info.param.name;
}

Verdict play(const Course& course, const Route& route, int delay = 0) {
    return Verdict::of(test::packageDir(), course, route, delay);
}

using Levels = TestWithParam<Course>;
using Modules = TestWithParam<Course>;

TEST_P(Levels, CanBeWonUnhurtWithEveryTaskDone) {
    // Tasks are collected over the scripts, as one route need not do all of them.
    std::set<std::string> done;
    for (const std::string& script : test::storedScripts(GetParam().name)) {
        const Verdict verdict = play(GetParam(), Route::fromScript(script));
        EXPECT_TRUE(verdict.isClean()) << verdict.describe();
        EXPECT_THAT(verdict.complaints, IsEmpty());
        done.insert(verdict.tasks.begin(), verdict.tasks.end());
    }
    // The last two characters: "levels_03" gives "03", so the tasks are "0301", "0302" and "0303".
    // The set is sorted, which ElementsAre relies on.
    const std::string number = GetParam().name.substr(GetParam().name.size() - 2);
    EXPECT_THAT(done, ElementsAre(number + "01", number + "02", number + "03"));
}

TEST_P(Levels, ForgiveBeingEarlyOrLateButNotDoingNothing) {
    const Route route = Route::fromScript(test::storedScripts(GetParam().name).at(0));
    // The whole route is shifted by the course's slack in frames, once early and once late. Only
    // the win is required here, hits are allowed.
    for (const int delay : {-GetParam().slack, GetParam().slack}) {
        const Verdict verdict = play(GetParam(), route, delay);
        EXPECT_TRUE(verdict.won) << delay << " frames: " << verdict.describe();
    }
    // Compared as text, which works because the numbers have two digits. From the third level on,
    // an empty route must take three hits and lose.
    if (GetParam().name >= "levels_03") {
        const Verdict idle = play(GetParam(), {});
        EXPECT_THAT(idle.hits, SizeIs(3)) << idle.describe();
        EXPECT_FALSE(idle.won);
    }
}

TEST_P(Levels, TheStoredScriptPlaysAsItIs) {
    playtest::Driver game(
        {.appFolder = test::packageDir(), .arguments = {"level=levels/" + GetParam().name + ".json"}});
    // Run by the driver directly, without a Verdict, so the file must also work as an ordinary
    // script.
    game.run(test::storedScripts(GetParam().name).at(0));
    EXPECT_EQ(playtest::currentScreen(), "win_menu");
}

TEST_P(Modules, CanBePassedUnhurt) {
    const Verdict verdict =
        play(GetParam(), Route::fromScript(test::readFile(test::routesDir() / (GetParam().name + ".txt"))));
    EXPECT_TRUE(verdict.isClean()) << verdict.describe();
    EXPECT_THAT(verdict.complaints, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Campaign, Levels, ValuesIn(courses(true)), nameOf);
INSTANTIATE_TEST_SUITE_P(FreeRun, Modules, ValuesIn(courses(false)), nameOf);

}  // namespace
