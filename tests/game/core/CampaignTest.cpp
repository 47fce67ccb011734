/*
 * Runs the campaign, its tasks and its icons against the four small levels of SMALL_PARAMS. The
 * tests build the singletons with loadGameData, then set the player's progress or fill a
 * FakeLevel's counters by hand. Those counters reach the tasks through TaskManager, which is lent
 * the level's address with setRunningLevel and must have it withdrawn before the level is
 * destroyed. Results are read back from the task objects, the star counts and the store file.
 */
#include "CoreFixture.h"
#include "engine/codec/Bitmap.h"
#include "game/core/task/IRunningLevel.h"

using namespace engine;
using namespace game;
using namespace testing;

namespace {

/// Three batteries and two boosters.
struct FakeLevel final : IRunningLevel {
    // Returns a reference, so whatever a test adds to counters is seen at the next check without
    // handing the level over again.
    const LevelStatistic& statistic() const override { return counters; }
    // The 3 becomes the goal of a battery task that names no value of its own.
    int calcObjects(std::string_view taskName) const override { return taskName == "battery" ? 3 : 0; }
    int getBoosterCount() const override { return 2; }

    LevelStatistic counters;
};

using CampaignTest = test::CoreFixture;

// A level with no gate of its own takes the state of the last gate before it, until the current
// level has reached it. With currentLevel 1 and levels_02 stored as JUST_UNLOCK, index 2 is
// JUST_UNLOCK too, while index 3 stays LOCKED behind its own gate. With currentLevel 2, index 2 is
// NO_LOCK whatever is stored.
TEST_F(CampaignTest, ALevelStandsBehindTheNearestGateThatThePlayerHasNotPassed) {
    using enum LockState;
    struct Case {
        int currentLevel;
        LockStates stored;
        std::vector<LockState> states;
    };
    const Case cases[] = {
        {0, {}, {NO_LOCK, LOCKED, LOCKED, LOCKED}},
        {1, {}, {NO_LOCK, LOCKED, LOCKED, LOCKED}},
        {1, {{"levels_02", JUST_UNLOCK}}, {NO_LOCK, JUST_UNLOCK, JUST_UNLOCK, LOCKED}},
        {2, {{"levels_02", UNLOCK}}, {NO_LOCK, UNLOCK, NO_LOCK, LOCKED}},
        {2, {}, {NO_LOCK, NO_LOCK, NO_LOCK, LOCKED}},
    };
    PlayerData& player = loadGameData();
    const Campaign& campaign = Campaign::get();
    for (const Case& c : cases) {
        player.unlockedLevels() = c.stored;
        player.setCurrentLevel(c.currentLevel);
        for (int i = 0; i < 4; ++i) {
            // value() relies on ids 0 to 3 having a path; the ids on either side, -1 and 4, give
            // an empty result below.
            const std::string path = campaign.getLevelPathById(i).value();
            EXPECT_EQ(campaign.checkUnlock(path), c.states[i]) << path << " from " << c.currentLevel;
            // Only LOCKED forbids entry, so a level whose gate is JUST_UNLOCK can already be
            // played.
            EXPECT_EQ(campaign.allowLevel(path), c.states[i] != LOCKED);
        }
    }
    EXPECT_EQ(campaign.getLevelBlocker("levels_04")->starsrequired, 5);
    // A path that the campaign does not list has no gate, so it is allowed.
    EXPECT_TRUE(campaign.allowLevel("levels/elsewhere.json"));
    EXPECT_FALSE(campaign.getLevelPathById(-1));
    EXPECT_FALSE(campaign.getLevelPathById(4));
}

// The rows come in pairs around a limit. A goal is met on reaching it, so 99 of 100 coins fails
// and 100 passes; a ceiling still holds when touched, so 10 of 10 jumps passes and 11 fails.
TEST_F(CampaignTest, EveryKindOfTaskHoldsUpToItsEdge) {
    struct Case {
        TaskRecord task;
        const char* action;
        // The third member is written as true in the two rows that overshoot a ceiling: 11 jumps
        // of 10 and 1 booster of 0.
        TaskState state;
        bool complete;
    };
    const TaskRecord nuts{.preset = "more", .type = "coin", .value = 100};
    // Has no value, so its goal is the 3 that FakeLevel::calcObjects reports.
    const TaskRecord batteries{.preset = "all", .type = "battery"};
    const TaskRecord fewJumps{.preset = "less", .type = "jump", .value = 10};
    const TaskRecord allBoosters{.preset = "boosters", .type = "boosters", .condition = "all"};
    // Without the "all" condition the limit is 0: no booster collected is a success and the first
    // one fails the task.
    const TaskRecord noBoosters{.preset = "boosters", .type = "boosters"};
    const Case cases[] = {
        {nuts, "deactivate", {99, 100}, false},   {nuts, "deactivate", {100, 100}, true},
        {batteries, "deactivate", {2, 3}, false}, {batteries, "deactivate", {3, 3}, true},
        {fewJumps, "hero", {10, 10}, true},       {fewJumps, "hero", {11, 10, true}, false},
        {allBoosters, "collect", {1, 2}, false},  {allBoosters, "collect", {2, 2}, true},
        {noBoosters, "collect", {0, 0}, true},    {noBoosters, "collect", {1, 0, true}, false},
    };
    loadGameData();
    TaskManager& tasks = TaskManager::get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.task.preset + " at " + PrintToString(c.state.act));
        FakeLevel level;
        // Adds one too many and takes it back, because actionApplied refuses an amount of zero.
        // The row that expects 0 boosters is therefore reached as 1 - 1.
        level.counters.actionApplied(c.action, c.task.type, c.state.act + 1);
        level.counters.actionApplied(c.action, c.task.type, -1);
        tasks.createTasks({c.task});
        tasks.setRunningLevel(&level);
        // One record was passed in, so the first entry of the map is the task under test.
        const ITask& task = *tasks.getActiveTasks()->begin()->second;
        EXPECT_EQ(task.checkComplete(level.counters), c.complete);
        EXPECT_EQ(task.getState(), c.state);
        // The level is destroyed at the end of this pass, so the manager must let go of its
        // address first.
        tasks.setRunningLevel(nullptr);
    }
}

TEST_F(CampaignTest, AWinStoresItsNewStarsAndTheirCountersOutliveTheRun) {
    PlayerData& player = loadGameData();
    Campaign& campaign = Campaign::get();
    TaskManager& tasks = TaskManager::get();
    // 0101 is already won, and 9999 belongs to no level; it has to survive saving without counting
    // as a star.
    player.tasks() = {"0101", "9999"};
    player.setStars(4);
    ASSERT_TRUE(campaign.activateTask("levels/levels_01.json"));
    // Holds the task itself, so the same object can be asked before, during and after the run.
    const auto batteries = tasks.getActiveTasks()->at("0102");
    EXPECT_FALSE(batteries->getState());

    FakeLevel level;
    level.counters.actionApplied("deactivate", "battery", 3);
    // One damage breaks task 0103, which allows 0, so the run wins 0102 alone.
    level.counters.actionApplied("hero", "damage", 1);
    tasks.setRunningLevel(&level);
    tasks.checkTasks();
    tasks.setLevelStatistic(level.counters);
    tasks.updateValue();
    tasks.setRunningLevel(nullptr);

    // 0101 is absent because it was won earlier; the task that failed is listed with false.
    EXPECT_THAT(tasks.justMadeTasks(), ElementsAre(Pair("0102", true), Pair("0103", false)));
    EXPECT_EQ(storedProfile()["tasks"].size(), 3u);
    // The running level has been withdrawn by now, yet the task still reports 3 of 3.
    EXPECT_EQ(batteries->getState(), (TaskState{3, 3}));
    // Two stars are held, 0101 and 0102, and one of them is new.
    EXPECT_THAT(campaign.calcStarsForLevel(0), FieldsAre(2, 1));
    EXPECT_THAT(campaign.calcStarsForLevel(1), FieldsAre(0, 0));
    // The 4 stars set above plus the 2 won tasks make 6; with all 3 tasks of the campaign it would
    // be 7.
    EXPECT_EQ(campaign.calcStars(), 6);
    EXPECT_EQ(campaign.calcAllStars(), 7);
    player.tasks().clear();  // as the cheat menu's reset does, before the map lights the stars just won
    EXPECT_THAT(campaign.calcStarsForLevel(0), FieldsAre(0, 0));
    // Puts 0102 back as already won. Without it the retry would win it anew and write the store.
    player.tasks() = {"0101", "0102", "9999"};

    // A retry that completes nothing saves nothing, and keeps no counters.
    std::filesystem::remove(storeFile());
    tasks.setRunningLevel(&level);
    tasks.checkTasks();
    tasks.setRunningLevel(nullptr);
    EXPECT_FALSE(std::filesystem::exists(storeFile()));
    EXPECT_FALSE(batteries->getState());

    // A level outside the campaign is refused and also drops the tasks that were active.
    EXPECT_FALSE(campaign.activateTask("levels/elsewhere.json"));
    EXPECT_EQ(campaign.getCurLevelIdx(), 0);
    EXPECT_FALSE(tasks.getActiveTasks());
}

TEST_F(CampaignTest, BadTaskDataAndEmptyCountsAreRefused) {
    loadGameData();
    // "odd" has an entry whose class does not exist and "unknown" has no entry at all. Both end in
    // the same assertion, so the log lines are what tells them apart.
    for (const char* preset : {"odd", "unknown"})
        EXPECT_THAT([&] { TaskManager::get().createTasks({{.preset = preset}}); },
                    failsAssertion("for task preset missing class property"));
    EXPECT_THAT(log, IsSupersetOf({"for task preset odd missing class with name Odd",
                                   "for task preset unknown missing class property"}));
    // NAN is a float, and a braced list in a range-for needs one common type, hence the explicit
    // double.
    for (const double amount : {0.0, double{NAN}})
        EXPECT_THAT([&] { LevelStatistic().actionApplied("hero", "jump", amount); },
                    failsAssertion("LevelStatistic:actionApplied value == NaN"));
}

// The first load finds no asset files, yet both waiting callers are answered. A failure is not
// remembered: once the files exist, the next request loads them.
TEST_F(CampaignTest, EveryoneWhoStillWaitsForTheIconsIsAnsweredAndAFailedLoadIsTriedAgain) {
    loadGameData();
    Campaign& campaign = Campaign::get();
    campaign.activateTask("levels_01");
    int answers = 0;
    Subscriptions waiting;
    const auto ask = [&] { waiting += campaign.loadActiveIcons([&] { ++answers; }); };
    ask();
    ask();
    // Adds 100 rather than 1, so a call after cancel could not pass for one of the expected
    // answers.
    Subscription gone = campaign.loadActiveIcons([&] { answers += 100; });
    gone.cancel();
    scope.step();
    EXPECT_EQ(answers, 2);
    EXPECT_FALSE(campaign.getTaskIcon(0));

    // 4 by 4 pixels of 4 bytes each.
    app.write("assets/task.png", asText(encodePng({4, 4, Bytes(4 * 4 * 4)})));
    app.write("assets/task.xml",
              R"(<TextureAtlas><SubTexture name="nut" x="0" y="0" width="4" height="4"/></TextureAtlas>)");
    ask();
    scope.step();
    // No step follows this request, so the count of 4 shows that icons already loaded are answered
    // within the call.
    ask();
    EXPECT_EQ(answers, 4);
    EXPECT_TRUE(campaign.getTaskIcon(0));
    // The level has three tasks, so index 3 is the first one past the end.
    EXPECT_FALSE(campaign.getTaskIcon(3));
}

}  // namespace
