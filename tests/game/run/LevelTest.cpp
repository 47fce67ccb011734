/*
 * Checks how level data becomes objects on the course and how a run copes with damaged files. Some
 * tests only unpack JSON or draw modules, while others start a level and watch objects, camera and
 * screens frame by frame. The faults they provoke are logged by the game, so such a test sets
 * expectedErrors, which the fixture compares with the log when the test ends.
 */
#include "game/level_objects/Coins.h"
#include "game/level_objects/MovingTrap.h"
#include "game/run/FreeRunLevel.h"
#include "game/run/FreeRunParams.h"
#include "game/run/RunFixture.h"
#include "game/run/hud/RunHud.h"

using namespace engine;
using namespace game;
using namespace testing;

namespace {

struct Levels : RunFixture {
    // Wraps the entries in the smallest level that unpacks. The null startY is deliberate, since
    // the test expects it to become 0. Entries are looked up in the game's parameters, so launch()
    // must have run before.
    static LevelData unpack(const std::string& objects) {
        const Json file = parseJson(R"({"params": {"startY": null}, "objects": [)" + objects + "]}");
        return LevelData::unpackLevel(file, "test");
    }
    // Positions of the objects of type T that are on the course now, not of those still waiting in
    // the level data.
    template <class T>
    static std::vector<Point> places() {
        std::vector<Point> found;
        run().forEachObject<T>([&](const T& object) { found.push_back(object.position()); });
        return found;
    }
};

TEST_F(Levels, UnpackingExpandsOrdersCountsAndSkipsWhatIsBad) {
    params["macro"]["one"] = parseJson(R"({"objects": [{"type": "coin", "x": 120, "y": 60}]})");
    params["presets"]["box"]["ring"] = params["presets"]["box"]["default"];
    // A crate that drops a crate of its own kind, so that following the drops has no natural end.
    params["presets"]["box"]["ring"]["ondestroy"] = {{"type", "box"}, {"preset", "ring"}};
    launch();
    const LevelData level = unpack(R"(
        {"type": "exit", "x": 40, "y": 12}, {"type": "exit", "x": 30.5, "y": 12}, {"type": "trap", "x": 3, "y": 2},
        {"type": "macro", "macroId": "one", "x": 10, "y": 5}, {"type": "accelerating_section", "x": 14},
        {"type": "box", "x": 15, "y": 2}, {"type": "box", "preset": "ring", "x": 16, "y": 2},
        {"type": "macro", "macroId": "none", "x": 1, "y": 1}, {"type": "coin", "preset": "none", "x": 1, "y": 1},
        {"type": "coin", "x": "1", "y": 1}, 7, null)");
    // One error for each of the last five entries: an unknown macro, an unknown preset, an x that
    // is a string, a number and a null. The index in a message is the place in the file, counted
    // from 0, hence objects/8 for the coin.
    expectedErrors = 5;
    EXPECT_THAT(game->errors(), Contains(HasSubstr("test: objects/8/preset: \"none\" is not a coin preset; "
                                                   "the entry is left out")));

    std::vector<std::pair<double, int>> order;
    for (const LevelData::Entry& entry : level.entries)
        order.emplace_back(entry.x, entry.z);
    // Entries come sorted by x, whatever their order in the file, while z is numbered separately.
    // The macro leaves no entry of its own; its coin takes its place at x 12.
    EXPECT_THAT(order, ElementsAre(Pair(3, 1003), Pair(12, 4), Pair(14, 0), Pair(15, 2), Pair(16, 1),
                                   Pair(30.5, 6), Pair(40, 5)));
    // Inside a macro, coordinates are pixels with y downwards, so the coin at (120, 60) in a macro
    // at (10, 5) lands at x 10 + 120 / 60 = 12 and y 5 - 60 / 60 = 4.
    EXPECT_EQ(level.entries[1].y, 4);
    // The nearest exit sets the length: 30.5 * 60 = 1830, although another stands at 40.
    EXPECT_EQ(level.length, 1830);
    EXPECT_EQ(level.startY, 0);
    // Only one valid coin entry is placed, by the macro, so the count takes in more than the
    // entries themselves. For the ring it stops at two instead of running on.
    EXPECT_EQ(level.calcObjects("coin"), 2);
    EXPECT_EQ(level.calcObjects("ring"), 2);
}

TEST_F(Levels, AnObjectThatIsNoLevelObjectIsNotFollowed) {
    startRun();
    ObjectStream stream;
    // track() refuses an object that is a plain PhysicsObject, logs its name and leaves the count
    // at 0.
    EXPECT_FALSE(stream.track(run(), Descriptor(parseJson(R"({"type": "coin", "x": 1, "y": 1})")),
                              std::make_shared<PhysicsObject>("plain", Placement{60, 60, 10, 10})));
    EXPECT_EQ(stream.objectCount(), 0);
    expectedErrors = 1;
    EXPECT_THAT(game->errors(), ElementsAre(HasSubstr("plain")));
}

TEST_F(Levels, ObjectsEnterThreeAFrameAndLeaveBehindTheCamera) {
    std::string column = FAR_EXIT;
    for (int i = 0; i < 7; ++i)
        column += R"(, {"type": "coin", "x": 24, "y": 8})";
    startRun(column);
    ASSERT_TRUE(until([] { return !places<Coins>().empty(); }));
    // The coins at x 24 enter when the camera's left edge is in cell 4, about 20 cells before
    // them. The stage is 16 cells wide, so they appear well outside the view.
    EXPECT_EQ(toInt(run().cameraLeft() / 60), 4);
    EXPECT_THAT(places<Coins>(), SizeIs(3));
    // Seven coins at three a frame need three frames: 3, 6, 7.
    game->step(2);
    EXPECT_THAT(places<Coins>(), SizeIs(7));
    ASSERT_TRUE(until([] { return places<Coins>().empty(); }));
    // The coins stand at 1440 and are removed when they are between 40 and 180 pixels behind the
    // left edge.
    EXPECT_THAT(run().cameraLeft(), AllOf(Gt(24 * 60 + 40), Lt(27 * 60)));
}

TEST_F(Levels, AFileThatIsNoLevelLeadsBackToTheMapAndTheNextLoads) {
    launch();
    // No JSON at all, a level without objects, and one whose only exit lies outside it. Each must
    // pass through loading and end on the map again, or the next round could not start.
    for (const char* content :
         {"{", R"({"params": {}})", R"({"objects": [{"type": "exit", "x": 30, "y": 12, "height": 60}]})"}) {
        app.write("levels/bad.json", content);
        Main::getInst().setState(std::make_shared<LoadingState>("levels/bad.json", false));
        game->run("until state=loading 2\nuntil screen=main 10\nwait 4");
        EXPECT_THAT(game->errors(), Contains(HasSubstr("levels/bad.json")));
    }
    EXPECT_THAT(game->errors(), Contains(HasSubstr("objects/0: lies outside the level")));
    expectedErrors = 6;
    startRun();
}

TEST_F(Levels, ADamagedAnimationNeitherCountsACrateWithoutItsDropNorKeepsTheExitFromEndingTheLevel) {
    launch();
    // Damaged only after the launch, so the game starts normally and meets the files when the
    // level needs them.
    app.write("swf/optimized/battery.swf", "damaged");
    app.write("swf/objects/exit.swf", "damaged");
    startRun(R"({"type": "box", "preset": "bulb", "x": 12, "y": 2}, {"type": "exit", "x": 24, "y": 12})");
    // The shot is fired at 420, with the crate at 720 ahead. By 840 the hero has run into the
    // crate, which did not break.
    ASSERT_TRUE(until([] { return hero().x() > 7 * 60; }));
    shoot();
    ASSERT_TRUE(until([] { return hero().x() > 14 * 60; }));
    EXPECT_EQ(stat("deactivate", "bulb"), 0) << "the crate stays whole";
    EXPECT_EQ(hero().energy(), 2) << "and hurts";
    game->run("until screen=win_menu 600");
    EXPECT_THAT(game->errors(), Contains(HasSubstr("The exit has no animation \"activate\"")));
    expectedErrors = 8;
}

TEST_F(Levels, ATutorialHidesTheHudUntilAPressAfterItsLock) {
    startRun(R"({"type": "tutorial", "preset": "jump", "x": 4, "y": 12})");
    ASSERT_TRUE(until([] { return !run().hud().pauseButton.isVisible(); }));
    // This press falls within the lock and changes nothing; the one 60 frames later brings the
    // button back.
    jump();
    EXPECT_FALSE(run().hud().pauseButton.isVisible());
    game->run("wait 60\nkey space");
    EXPECT_TRUE(run().hud().pauseButton.isVisible());
}

TEST_F(Levels, ModulesComeBandByBandWithSectionsBetween) {
    launch();
    const Json structure = parseJson(
        R"({"unlock": 1, "structure": {"start": 2, "easy": 3, "medium": 2, "hard": 5, "section": [5, 12, 16]}})");
    Json modules;
    // Each module is told by its length.
    const std::string letters = "seEmh|";
    for (const std::string name : {"start", "easy", "Easy", "medium", "hard", "section"}) {
        // The module's first letter is looked up in `letters` and its index added to 40: "medium"
        // gives 43. "easy2" starts as "Easy" and so gets 42, where "easy" has 41.
        const auto length = static_cast<double>(40 + letters.find(name == "section" ? '|' : name[0]));
        modules[name == "Easy" ? "easy2" : name] = {
            {"params", Json::object()},
            {"objects", Json::array({{{"type", "exit"}, {"x", length}, {"y", 12}}})}};
    }
    FreeRunParams sequence(structure, modules);
    // The way back from length to letter: an exit at 43 makes 2580 pixels, 2580 / 60 - 40 = 3,
    // which is 'm'.
    const auto letter = [&](const LevelData& module) { return letters.at(toInt(module.length / 60) - 40); };
    std::string drawn(1, letter(sequence.getStartModule()));
    for (int i = 0; i < 21; ++i)
        drawn += letter(sequence.getNextModule());
    // Two start modules, three easy, two medium, then hard ones without end. Sections stand at
    // places 5, 12 and 16, counted from 0, and then at 20, which repeats the last gap of 4. The
    // two easy modules take turns, and either may be first.
    EXPECT_THAT(drawn, AnyOf("sseEe|mmhhhh|hhh|hhh|h", "ssEeE|mmhhhh|hhh|hhh|h"));
    // Four sections have been drawn, and the number starts at 1.
    EXPECT_EQ(sequence.sectionNumber(), 5);
}

TEST_F(Levels, AModuleSwitchCannotBeSeenAndASectionChangesTheBackground) {
    // The modules between start and section become identical, each with one trap whose place on
    // the screen can be followed across a switch.
    for (auto& [name, module] : params["freerun"].items())
        if (!name.starts_with("start") && !name.starts_with("section"))
            module["objects"] = parseJson(
                R"([{"type": "mtrap", "x": 19, "y": 8.5, "time": 0, "delay": 0}, {"type": "exit", "x": 40, "y": 12}])");
    launch();
    startFreeRun();
    const auto& course = dynamic_cast<FreeRunLevel&>(run().getLevel());
    ASSERT_TRUE(until([] { return !hero().isWaiting(); }));
    game->step(2);

    int switches = 0;
    while (course.getBkgType() == "background") {
        const double left = run().cameraLeft();
        const int score = course.getTotalScores();
        const std::vector<Point> before = places<MovingTrap>();
        game->step();
        // At a switch the coordinates are shifted back, which shows as a camera that moves left;
        // in normal running it only moves right.
        switches += run().cameraLeft() < left;
        ASSERT_LT(switches, 10);
        ASSERT_GE(course.getTotalScores(), score);
        // Only a trap more than 100 pixels inside the left edge is compared, since one about to be
        // removed would leave at(0) to another trap or to none. On the screen it must shift by one
        // frame's scroll, switch or not.
        if (!before.empty() && before[0].x > left + 100) {
            ASSERT_NEAR(places<MovingTrap>().at(0).x - run().cameraLeft(),
                        before[0].x - left - hero().calcSpeed() / 60, 0.1);
        }
    }
    EXPECT_EQ(switches, 5);
    EXPECT_TRUE(shows("02"));
}

}  // namespace
