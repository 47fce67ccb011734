/*
 * Plays the real game on a level that holds the object types at known cells, and checks what they
 * do to the hero, his shots, the counters and the sounds. A Station starts the game near one cell;
 * the test then runs, shoots or jumps and reads the outcome through static helpers that look up
 * the current run. Other tests build single objects from JSON text to check paths, collision
 * filters and refused descriptors. A cell is 60 units wide and 60 steps make a second. The last
 * tests move the backgrounds under an artificial camera.
 */
#include "engine/audio/SoundManager.h"
#include "engine/display/Stage.h"
#include "game/core/BackgroundsData.h"
#include "game/core/LevelStatistic.h"
#include "game/level_objects/Coins.h"
#include "game/level_objects/FallenCoins.h"
#include "game/level_objects/Lantern.h"
#include "game/level_objects/Missile.h"
#include "game/level_objects/MovingTrap.h"
#include "game/level_objects/ObjectFactory.h"
#include "game/level_objects/backgrounds/BaseBackground.h"
#include "game/level_objects/backgrounds/MixedTiledImage.h"
#include "game/run/GameState.h"
#include "game/run/Hero.h"
#include "game/run/ILevel.h"
#include "game/shared/Params.h"
#include "playtest/Driver.h"
#include "support/Folders.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

using namespace engine;
using namespace game;
using namespace testing;

namespace {

/// A run of every_type.json, whose stations lie 40 cells apart.
class Station {
public:
    // Waits for the game state before it connects to the sounds, so whatever was played while
    // loading is not in the list.
    explicit Station(int cell, Size screen = {1280, 720}) : game(options(cell, screen)) {
        game.run("until state=game");
        _listening =
            SoundManager::get().played.connect([this](const auto& name) { sounds.emplace_back(name); });
        game.step(cell > 0 ? 15 : 0);  // the gun is ready, and what lies ahead has streamed in
    }

    // Looks up the current run on each call, so it can be used only while a Station is alive and
    // its run has not ended.
    static GameState& run() { return GameState::current(); }
    static Hero& hero() { return run().getHero(); }
    // Counts "deactivate" actions only; boosters are recorded under "collect" and must be asked
    // for separately.
    static double count(std::string_view taskName) {
        return GameState::getLevelStatistic().getValueByActionType("deactivate", taskName);
    }

    // The pointers belong to the run, so they must not be used after the object has left it.
    template <class T>
    static std::vector<T*> all() {
        std::vector<T*> found;
        run().forEachObject<T>([&](T& object) { found.push_back(&object); });
        return found;
    }

    // The result is not yet part of the run, and it is null when the descriptor is refused.
    static std::shared_ptr<PhysicsObject> create(std::string_view descriptor) {
        return ObjectFactory::createObject(Descriptor(parseJson(descriptor)));
    }

    // The limit of 600 steps keeps a stuck hero from hanging the test. A failed ASSERT leaves this
    // function alone; the calling test carries on.
    void runTo(double cell) {
        ASSERT_TRUE(game.stepUntil([&] { return hero().x() >= cell * 60; }, 600));
    }
    // A tap on the right part of the screen fires and one on the left jumps.
    void shoot() { game.tap({800, 300}); }
    void jump() { game.tap({100, 300}); }
    // A loop exists as two files, and either of them playing counts as humming.
    static bool humming(const std::string& loop) {
        return SoundManager::get().isPlaying(loop + "_1.mp3") ||
               SoundManager::get().isPlaying(loop + "_2.mp3");
    }

    playtest::Driver game;
    std::vector<std::string> sounds;

private:
    // Cell 0 passes no offset, so that run begins at the level's own start with its countdown.
    static playtest::Options options(int cell, Size screen) {
        playtest::Options options{.appFolder = test::packageDir(), .screen = screen};
        options.arguments = {"level=" +
                             (test::sourceDir() / "tests/game/level_objects/every_type.json").string()};
        if (cell > 0)
            options.arguments.push_back("offset=" + std::to_string(cell));
        return options;
    }

    // Declared last so that the connection ends before sounds and game are destroyed.
    Subscription _listening;
};

TEST(LevelObjects, TheTowerCountsDownAndPickupsCountSoundAndLeave) {
    Station station(0);
    station.game.step(60);
    EXPECT_NEAR(Station::hero().x(), 240, 1);
    const Lantern& lantern = *Station::all<Lantern>().at(0);
    station.runTo(14.5);
    // The bone is given in stage coordinates, so the lantern's world x has to lose the camera's
    // left edge before the two compare; y needs no such change.
    const Point lamp = lantern.armature()->getBoneCenterPos("bounds", Stage::get());
    EXPECT_NEAR(lamp.x, lantern.x() - Station::run().cameraLeft(), 1);
    EXPECT_NEAR(lamp.y, lantern.y(), 1);

    station.runTo(26);
    EXPECT_EQ(Station::count("coin"), 1);
    EXPECT_EQ(Station::count("battery"), 1);
    EXPECT_EQ(Station::count("lantern"), 1);
    for (const char* sound : {"3.mp3", "go!", "pickup_coin", "pickup_battery", "pickup_final_coin"})
        EXPECT_THAT(station.sounds, Contains(HasSubstr(sound)));
    // Picked-up coins must have left the run, so those still in it are uncollected.
    EXPECT_THAT(Station::all<Coins>(), Each(Property(&Coins::collected, false)));
    EXPECT_THAT(station.game.errors(), IsEmpty());
}

TEST(LevelObjects, ABoosterBoxDoublesNutsAndAPadSpeedsTheHeroUp) {
    Station station(40);
    // Read before the pad, so that the later speed has something to be compared with.
    const double speed = Station::hero().calcSpeed();
    station.runTo(54);
    EXPECT_EQ(GameState::getLevelStatistic().getValueByActionType("collect", "boosters"), 1);
    // A single coin counts as 1 in a run without the booster.
    EXPECT_EQ(Station::count("coin"), 2);
    EXPECT_GT(Station::hero().calcSpeed(), speed);
}

// A first hit takes one of three energy points, starts the animation that belongs to the hazard
// and leaves the hero without forward speed. Each cell gets a fresh Station, so no damage carries
// over.
TEST(LevelObjects, HazardsHurtAHeroThatRunsIntoThem) {
    const std::pair<int, std::string_view> cases[] = {
        {80, "bulb"},       {120, "electrified"}, {200, "box_start"}, {240, "box_start"}, {280, "box_start"},
        {360, "box_start"}, {440, "box_start"},   {520, "box_start"}, {560, "box_start"}};
    for (const auto& [cell, reaction] : cases) {
        SCOPED_TRACE(cell);
        Station station(cell);
        // Stops at the first step with less than 3, so a value of 2 shows that one contact costs
        // exactly one point.
        ASSERT_TRUE(station.game.stepUntil([] { return Station::hero().energy() < 3; }, 300));
        EXPECT_EQ(Station::hero().energy(), 2);
        EXPECT_EQ(Station::hero().getArmature().currentAnimation(), reaction);
        EXPECT_LE(Station::hero().velocity().x, 0);
        EXPECT_THAT(station.game.errors(), IsEmpty());
    }
}

TEST(LevelObjects, ShotsDestroyCountOnceAndReleaseDrops) {
    struct Case {
        int cell;
        // The cell from which to shoot; 0 means straight from the start of the station.
        int fireFrom;
        std::string_view counted;
        // Left empty where nothing is released, and the count is then expected to be 0.
        std::string_view drop;
    };
    const Case cases[] = {{80, 0, "bulb", "battery"},        {320, 0, "birds"},   {360, 0, "abyssal"},
                          {400, 0, "rabbit", "fallen_coin"}, {440, 0, "shooter"}, {520, 530, "rocket"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        Station station(c.cell);
        station.runTo(c.fireFrom);
        // Six shots are fired at a single target and it must still be counted once.
        for (int shot = 0; shot < 6; ++shot) {
            station.shoot();
            station.game.step(11);
        }
        // Runs on past the target, which proves that what was destroyed no longer hurts and gives
        // the drop time to be picked up.
        station.runTo(c.cell + 30);
        EXPECT_EQ(Station::count(c.counted), 1);
        EXPECT_EQ(Station::count(c.drop), c.drop.empty() ? 0 : 1);
        EXPECT_EQ(Station::hero().energy(), 3);
        EXPECT_THAT(Station::all<Missile>(), IsEmpty());
        EXPECT_THAT(station.game.errors(), IsEmpty());
    }
}

// Shots burst on these objects with an explosion but are not counted, and the hero still loses
// energy when he arrives.
TEST(LevelObjects, ArmourAndMinesStopShotsAndStay) {
    for (const int cell : {240, 480}) {
        SCOPED_TRACE(cell);
        Station station(cell);
        // Drops what was heard before the first shot, so the explosion must come from the shots.
        station.sounds.clear();
        for (int shot = 0; shot < 5; ++shot) {
            station.shoot();
            station.game.step(11);
        }
        EXPECT_THAT(station.sounds, Contains(HasSubstr("explo")));
        EXPECT_EQ(Station::count("armoured"), 0);
        EXPECT_TRUE(station.game.stepUntil([] { return Station::hero().energy() < 3; }, 200));
    }
}

// The button at cell 160 is pressed in passing, and the electric hum is no longer playing
// afterwards. The birds at 320 and the rabbit at 400 are passed without a shot, so they neither
// hurt nor count.
TEST(LevelObjects, WhatIsLeftAloneOrSwitchedOffDoesNoHarm) {
    for (const int cell : {160, 320, 400}) {
        SCOPED_TRACE(cell);
        Station station(cell);
        station.runTo(cell + 25);
        EXPECT_EQ(Station::hero().energy(), 3);
        EXPECT_EQ(Station::count("button"), cell == 160 ? 1 : 0);
        EXPECT_EQ(Station::count("birds") + Station::count("rabbit"), 0);
        EXPECT_FALSE(Station::humming("electro_trap_idle"));
        EXPECT_THAT(station.game.errors(), IsEmpty());
    }
}

// Running into an abyssal at cell 360 costs energy; here one is counted as destroyed, as is a box,
// and the hero keeps all three points.
TEST(LevelObjects, ADashSmashesWithoutHarm) {
    Station station(640);
    station.runTo(646);
    station.shoot();
    station.runTo(655);
    EXPECT_EQ(Station::count("box"), 1);
    EXPECT_EQ(Station::count("abyssal"), 1);
    EXPECT_EQ(Station::hero().energy(), 3);
}

TEST(LevelObjects, PlatformsCarryTheHeroAndWhatFalls) {
    Station station(600);
    station.runTo(604);
    station.jump();
    station.runTo(610);
    EXPECT_TRUE(Station::hero().onGround());
    // The ground lies at 540. The platform's top is 2.9 cells above it, at 366, and the hero's
    // centre rests another 35 higher, at 331.
    EXPECT_NEAR(Station::hero().y(), 540 - 2.9 * 60 - 35, 1);
    const FallenCoins& pickup = *Station::all<FallenCoins>().at(0);
    // Half the height is added to reach the lower edge, which must rest on a surface 5.6 cells up,
    // at 204.
    EXPECT_NEAR(pickup.y() + pickup.height() / 2, 540 - 5.6 * 60, 2);
}

TEST(LevelObjects, MarkersShowTheirTextsAndTheExitWins) {
    Station station(680);
    station.runTo(688);
    EXPECT_THAT(station.game.snapshot().texts, IsSupersetOf({HasSubstr("JUMP"), HasSubstr("01")}));
    station.runTo(730);
    // An empty state means that the run is over; the sound checked next tells a win from a loss.
    EXPECT_TRUE(station.game.stepUntil([] { return !GameState::getState(); }, 600));
    EXPECT_THAT(station.sounds, Contains(HasSubstr("game_win")));
}

// Looped sounds do not stop by themselves, so ending the run has to silence them, and one step is
// enough for it.
TEST(LevelObjects, HumsEndWithTheRun) {
    for (const auto& [cell, loop] : {std::pair{120, "electro_trap_idle"}, {240, "moving_trap_idle"}}) {
        Station station(cell);
        EXPECT_TRUE(Station::humming(loop));
        Station::run().gameOver(false, true);
        station.game.step();
        EXPECT_FALSE(Station::humming(loop));
    }
}

// The trap rests 0.5 s, travels for 1 s, rests again and returns. Checked every 30 steps, it is at
// the start, halfway, at the end, still at the end, halfway and back at the start.
TEST(LevelObjects, AMovingTrapRestsTravelsAndMovesWithTheWorld) {
    Station station(0);
    const auto place = [](std::string_view timing) {
        auto trap =
            Station::create(R"({"type": "mtrap", "preset": "diagonal", "x": 5, "y": 8, "mirror": true, )" +
                            std::string(timing) + "}");
        // Shifted before it is added, to prove that both ends of the path move along and not just
        // the present position.
        trap->shiftBy({600, 0});
        Station::run().add(trap);
        return trap;
    };
    const auto moving = place(R"("time": 1, "delay": 0.5)");
    // A travel time of zero must leave the trap where it is.
    const auto still = place(R"("time": 0, "delay": 0)");
    const Point start{924, 276};
    const Point end{1116, 84};
    for (const Point expected : {start, (start + end) * 0.5, end, end, (start + end) * 0.5, start}) {
        station.game.step(30);
        EXPECT_NEAR((moving->position() - expected).length(), 0, 0.01);
    }
    EXPECT_EQ(still->position(), start);
    // This base marks the far end of the path and stays there while the trap itself is back at the
    // start.
    EXPECT_EQ(Station::run().getObjectByName(moving->name() + "_base1")->position(), end);
}

TEST(LevelObjects, WhoMeetsWhom) {
    Station station(0);
    // Carries the fields that the various types ask for, such as the width without which a
    // platform is refused, so one text serves them all.
    const auto filterOf = [](std::string type) {
        return Station::create(
                   R"({"x": 1, "y": 5, "width": 249, "action": {"id": "a", "target": "b"}, "type": ")" +
                   type + "\"}")
            ->filter();
    };
    // Kept apart from filterOf because the enemy shot below needs a real object as its shooter.
    const auto turret = Station::create(R"({"type": "shooter", "x": 1, "y": 5})");
    const Filter hero = Station::hero().filter();
    const Filter heroShot = Missile::create(Station::hero(), Params::get()["hero_bullet"], "", {})->filter();
    const Filter enemyShot = Missile::create(*turret, Params::get()["turret_bullet"], "", {})->filter();
    const Filter falling = filterOf("fallen_coin");

    struct Row {
        std::string_view what;
        Filter filter;
        std::string_view meets;  // the Hero, its Shots, Enemy shots, what Falls
    };
    // "HS-F" reads as: meets the hero, his shots and falling things, but not enemy shots. The two
    // kinds of shot meet each other, so the table must show it from both sides: E in the first row
    // and S in the second.
    const Row rows[] = {
        {"hero's shot", heroShot, "--EF"},          {"enemy shot", enemyShot, "HS--"},
        {"platform", filterOf("platform"), "HS-F"}, {"coin", filterOf("coin"), "HS-F"},
        {"button", filterOf("button"), "HS-F"},     {"rabbit", filterOf("rabbit"), "HS-F"},
        {"trap", filterOf("trap"), "HS-F"},         {"meteor", filterOf("trap_meteor"), "HS-F"},
        {"crate", filterOf("box"), "HS-F"},         {"bird", filterOf("birds"), "HS-F"},
        {"turret", turret->filter(), "HS-F"},       {"moving trap", filterOf("mtrap"), "HS--"},
        {"praise", filterOf("comboText"), "HS--"},  {"section", filterOf("section"), "----"},
    };
    for (const Row& row : rows) {
        // The letters are put together in the same fixed order as in the table, with a dash where
        // the two do not meet.
        const std::string meets{row.filter.meets(hero) ? 'H' : '-', row.filter.meets(heroShot) ? 'S' : '-',
                                row.filter.meets(enemyShot) ? 'E' : '-',
                                row.filter.meets(falling) ? 'F' : '-'};
        EXPECT_EQ(meets, row.meets) << row.what;
    }
}

// The factory throws nothing to its caller: a type, preset or value it cannot use gives a null
// object and one more error in the log.
TEST(LevelObjects, ABadDescriptorIsLoggedAndMakesNothing) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"type": "macro", "x": 1, "y": 1})", "Unsupported object type macro"},
        {R"({"type": "platform", "x": 1, "y": 1})", "Object is missing parameter width"},
        {R"({"type": "box", "preset": "gold", "x": 1, "y": 1})", "missing preset gold for object type box"},
        {R"({"type": "coin", "x": "far", "y": 1})", "\"x\" is not a number"},
        {R"({"type": "trap_fixed", "x": 1, "y": 1, "width": 1e12})", "out of range"},
        {R"({"type": "platform", "x": 1, "y": 1, "width": 0})", "too small"},
    };
    // A running game is needed for its presets and for the error list, though no object gets added
    // to it.
    Station station(0);
    for (const auto& [descriptor, message] : cases) {
        EXPECT_EQ(Station::create(descriptor), nullptr);
        // Must stop the test here, because back() on an empty list is undefined.
        ASSERT_FALSE(station.game.errors().empty());
        EXPECT_THAT(station.game.errors().back(), HasSubstr(std::string(message)));
    }
}

// The screen of 1024 by 768 is shown at a height of 720, which makes the visible width 1024 * 720
// / 768 = 960, the edge that each strip has to reach.
TEST(Backgrounds, EveryStripCoversTheStageWhereverTheCameraGoes) {
    Station station(0, {1024, 768});
    for (const auto& [name, descriptor] : BackgroundsData::get().members()) {
        const auto background = BaseBackground::create(name);
        // Within 40 steps the camera creeps back by 1.3 a step, then jumps ahead by 598.7 when the
        // remainder returns to 0. After step 3000 a leap of 1e9 checks that strips are placed anew
        // instead of being moved tile by tile.
        for (int step = 0; step < 4000; ++step) {
            // Forward, with knocks back and one leap.
            background->update(step * 13.7 - (step % 40) * 15 + (step > 3000 ? 1e9 : 0));
            for (const DisplayObjectPtr& layer : background->children()) {
                // Only tiled strips have to span the width; other layers may be narrower.
                if (!dynamic_cast<TileStrip*>(layer.get()))
                    continue;
                const Rect strip = layer->getBounds(background.get());
                ASSERT_TRUE(strip.x <= 0 && strip.right() >= 960) << name << " at step " << step;
            }
        }
        // Height is asked of the background as a whole, since one strip may cover just a part of
        // it.
        const Rect whole = background->getBounds(nullptr);
        EXPECT_TRUE(whole.y <= 0 && whole.bottom() >= 720) << name;
    }
    EXPECT_THAT(station.game.errors(), IsEmpty());
}

// The wall's only tile names a texture that does not exist. It is reported once and left out, and
// update must still return with an empty queue.
TEST(Backgrounds, AWallWithoutUsableTilesStaysEmpty) {
    Station station(0);
    const Json descriptor =
        parseJson(R"({"wall": {"speedMult": 1, "tileQueue": ["a"]}, "a": {"texture": "none", "y": 0}})");
    // The queue holds names that are looked up in the full descriptor, so that is passed along
    // with the wall's own part.
    const auto wall = std::make_shared<MixedTiledImage>(descriptor["wall"], descriptor);
    wall->update(100);
    EXPECT_EQ(wall->numChildren(), 0);
    EXPECT_THAT(station.game.errors(), ElementsAre(HasSubstr("none")));
}

}  // namespace
