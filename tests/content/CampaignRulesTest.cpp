// What the game's rules take for granted about the shipped data, and what the levels together must offer.

#include "engine/runtime/Runtime.h"
#include "game/core/BackgroundsData.h"
#include "game/core/Campaign.h"
#include "game/core/localization/Local.h"
#include "game/level_objects/Common.h"
#include "game/run/LevelData.h"
#include "game/shared/Params.h"
#include "playtest/Driver.h"
#include "support/Folders.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

using namespace engine;
using namespace game;
using namespace testing;

namespace {

constexpr double CELL = Common::CELL_SIZE;
constexpr double STAGE_WIDTH = 960;
// Exits are measured against the highest stage, since a taller view leaves more room to fly over
// them.
constexpr double TALLEST_STAGE = 720;

using Entry = LevelData::Entry;
using Names = std::set<std::string>;

/// A level or a free-run module.
struct Course : LevelData {
    std::vector<Entry> ofType(std::string_view type) const {
        // Works on a copy, so the course stays whole and the found entries keep their order.
        std::vector<Entry> found = entries;
        std::erase_if(found, [&](const Entry& entry) { return entry.type() != type; });
        return found;
    }

    /// Its objects and what they drop.
    std::vector<Record> descriptors() const {
        // Drops are included because a booster or coin may appear in a level only as something
        // another object leaves behind.
        std::vector<Record> all;
        for (const Entry& entry : entries)
            all.emplace_back(*entry.record);
        for (const JsonDocument& drop : drops)
            all.emplace_back(*drop);
        return all;
    }

    std::string name;
    std::vector<TaskRecord> tasks;
};

Record section(std::string_view name) {
    return Params::getRootParams()[name];
}

Record presetOf(Record descriptor) {
    // A descriptor without a preset uses the one named "default", so both spellings lead to the
    // same record.
    return section("presets")[descriptor.text("type")][descriptor.text("preset", "default")];
}

/// "width" or "height", in cells.
double extent(const Entry& entry, std::string_view key) {
    const Record descriptor = *entry.record;
    // The object's own size wins over its preset's, and an object with neither counts as 0. Sizes
    // are stored in stage units while entries are placed in cells, hence the division.
    return descriptor.number(key, presetOf(descriptor).number(key, 0)) / CELL;
}

Names keysOf(Record record) {
    Names keys;
    for (const auto& [key, value] : record.members())
        keys.insert(key);
    return keys;
}

// A set, so a booster offered by several boxes is listed once.
Names boostersOf(const Course& course) {
    Names types;
    for (const Record descriptor : course.descriptors())
        for (const Record type : presetOf(descriptor)["boosters"].items())
            types.insert(type.text());
    return types;
}

double heroScreenX() {
    // offset_x is a fraction of the stage's width: 0.25, for example, would put the hero at 240.
    return Params::get()["camera"].number("offset_x") * STAGE_WIDTH;
}

// Gives each test a started game and the shipped courses, unpacked by the game's own LevelData, so
// the rules are checked on what the game would really run.
class CampaignRules : public Test {
protected:
    CampaignRules() {
        // Must come first: the campaign and the parameters are read from the running game just
        // below.
        game.run("until state=menu");
        for (const CampaignLevel& level : Campaign::get().getAllLevels()) {
            const Json file =
                Json::parse(test::readFile(test::packageDir() / "levels" / (level.level + ".json")));
            levels.push_back({LevelData::unpackLevel(file, level.level), level.level, level.tasks});
        }
        // Modules are stored in the parameters, not in files of their own, and have no tasks, so
        // that member stays empty.
        for (const auto& [name, record] : section("freerun").members())
            modules.push_back({LevelData::unpackModule(record, name), name});
        courses = levels;
        courses.insert(courses.end(), modules.begin(), modules.end());
    }

    // Declared before the courses, so it is built before them and destroyed after them.
    playtest::Driver game{{.appFolder = test::packageDir()}};
    std::vector<Course> levels;
    std::vector<Course> modules;
    std::vector<Course> courses;
};

TEST_F(CampaignRules, TheTuningFitsTheHudAndTheCamera) {
    const Record hero = Params::get()["hero"];
    EXPECT_EQ(hero.number("energy"), 3);
    // Flattening gives each single value its full path, which finds damages at any depth without a
    // list of the objects that have one. A damage written as 2.0 fails too, as the parser keeps it
    // as a floating-point number.
    const Json values = Params::getRootParams().json()->flatten();
    for (const auto& [path, value] : values.items()) {
        if (path.ends_with("/damage") || path.ends_with("Damage")) {
            EXPECT_TRUE(value.is_number_integer()) << path;
        }
    }
    EXPECT_EQ(Params::get()["camera"].number("offset_y"), 1);
    for (const auto& [name, background] : BackgroundsData::get().members())
        EXPECT_EQ(background["floor"].number("speedMult"), 1) << name;
    // The magnet's area has to end beyond the hero's place on the screen by more than his whole
    // width.
    EXPECT_GT(section("boosters")["magnet"].number("xArea"), heroScreenX() + hero.number("width"));
}

TEST_F(CampaignRules, EveryLevelRunsFromATowerToAnExitThatCannotBeMissed) {
    EXPECT_THAT(game.errors(), IsEmpty()) << "an entry was left out";
    // An assertion, because front() and back() below need a level to be there.
    ASSERT_THAT(levels, SizeIs(20));
    for (const Course& level : levels) {
        SCOPED_TRACE(level.name);
        EXPECT_THAT(level.ofType("towerstart"), SizeIs(1));
        const std::vector<Entry> exits = level.ofType("exit");
        ASSERT_THAT(exits, SizeIs(1));
        EXPECT_LT(exits[0].x, 780) << "the floor ends at about 800 cells";
        // An exit's y is its upper edge, so y less the height is the lower one. The two checks
        // together make it span from at most one cell above the ground to the top of the tallest
        // stage.
        EXPECT_GE(exits[0].y, TALLEST_STAGE / CELL) << "a jetpack flies over it";
        EXPECT_LE(exits[0].y - extent(exits[0], "height"), 1);
    }
    const double speed = Params::get()["hero"].number("speed");
    // Length over speed is the running time: 35 to 45 for the first level, 80 to 100 for the last.
    EXPECT_NEAR(levels.front().length / speed, 40, 5);
    EXPECT_NEAR(levels.back().length / speed, 90, 10);
}

TEST_F(CampaignRules, EveryButtonHasOneTargetThatIsThereWhenItIsPressed) {
    // Objects are created up to 20 whole cells from the screen's left edge, from which nitro pushes the hero
    // away.
    const double heroFront = heroScreenX() + Params::get()["hero"].number("width") / 2;
    // Counts in cells from the hero's front edge: 19 and not 20, since only whole cells are sure
    // to be reached, less the hero's place and nitro's largest push. If those two came to 6 cells,
    // a target could be at most 13 ahead.
    const double reach = 19 - (heroFront + section("boosters")["nitro"].number("nitroCamOffsetMax")) / CELL;
    for (const Course& course : courses) {
        for (const Entry& button : course.ofType("button")) {
            const std::string id = Record(*button.record)["action"]["target"].toText();
            SCOPED_TRACE(course.name + ": " + id);
            // The id needs at least one character that is no digit, or it could be mistaken for a
            // number given to another object. An empty id fails as well.
            EXPECT_NE(id.find_first_not_of("0123456789"), std::string::npos)
                << "unnamed objects are numbered";
            std::vector<Entry> targets = course.entries;
            std::erase_if(targets,
                          [&](const Entry& entry) { return Record(*entry.record)["id"].toText() != id; });
            // Two objects with the same id are as wrong as none. The assertion also guards
            // targets[0].
            ASSERT_THAT(targets, SizeIs(1));
            EXPECT_THAT(targets[0].type(), AnyOf("trap", "trap_fixed"));
            // The target must be ahead of the button, never level with it or behind.
            EXPECT_THAT(targets[0].x - button.x, AllOf(Gt(0), Le(reach)));
        }
    }
}

TEST_F(CampaignRules, ModulesJoinEndToEnd) {
    EXPECT_EQ(section("params")["freerun"]["structure"].number("start"), 1);
    std::multiset<std::string> pools;
    for (const Course& module : modules) {
        SCOPED_TRACE(module.name);
        // The pool is the name up to the first underscore, so "easy_3" belongs to "easy"; a name
        // without one is its own pool.
        const std::string pool = module.name.substr(0, module.name.find('_'));
        pools.insert(pool);
        // Only a run's opening module has the tower, as the others are joined on behind it.
        EXPECT_THAT(module.ofType("towerstart"), SizeIs(pool == "start" ? 1 : 0));
        EXPECT_THAT(module.ofType("exit"), SizeIs(1));
        EXPECT_GE(module.length, 36 * CELL);
        for (const Entry& entry : module.entries) {
            // All but the exit must lie wholly inside the module, width included, or they would
            // reach into its neighbour.
            if (entry.type() != "exit") {
                EXPECT_GE(entry.x, 0) << entry.record->dump();
                EXPECT_LE(entry.x + extent(entry, "width"), module.length / CELL) << entry.record->dump();
            }
        }
    }
    for (const auto& [pool, least] :
         {std::pair{"start", 1U}, {"easy", 6U}, {"medium", 6U}, {"hard", 6U}, {"section", 1U}})
        EXPECT_GE(pools.count(pool), least) << pool;
}

TEST_F(CampaignRules, TasksCountTrueAndSayWhatTheyAsk) {
    for (const Course& level : levels) {
        EXPECT_THAT(level.tasks, SizeIs(3)) << level.name;
        for (const TaskRecord& task : level.tasks) {
            SCOPED_TRACE(task.id);
            const Record kind = section("tasks")[task.preset];
            const std::string condition = kind.text("condition", "");
            // The number in the text must follow a space and be followed by a space or the end, so
            // 20 is not found in 120 or 200. A full stop or comma right after it fails too, which
            // the wording of the texts has to respect.
            if (task.value > 1) {
                EXPECT_THAT(Local::get(task.id),
                            ContainsRegex(" " + std::to_string(toInt(task.value)) + "( |$)"));
            }
            if (kind.text("class") == "BoosterTask") {
                EXPECT_GT(level.getBoosterCount(), 0) << "won by doing nothing";
            } else if (kind.text("action") == "deactivate" && !condition.empty()) {
                // For "less" the level must hold more than the limit: with a value of 10, at least
                // 11 objects. For "all" a single one is enough, as an empty level would fulfil the
                // task at once.
                EXPECT_GT(level.calcObjects(task.type), condition == "less" ? task.value : 0)
                    << "won by doing nothing";
            }
            if (condition == "all" && task.type == "coin") {
                EXPECT_THAT(boostersOf(level), Not(Contains("double_gear"))) << "half the nuts would do";
            }
            if (condition == "all" && task.type == "rabbit") {
                for (const Entry& drone : level.ofType("rabbit"))
                    EXPECT_EQ(Common::getTaskName(*drone.record), "rabbit")
                        << "counts when shot, but not in the total";
            }
        }
    }
}

TEST_F(CampaignRules, TwoStarsALevelOpenEverything) {
    std::vector<int> gates;
    int played = 0;
    for (const CampaignLevel& level : Campaign::get().getAllLevels()) {
        // Here played is still the number of levels before this one, so the sixth may ask for 2 *
        // 5 = 10 stars at most.
        EXPECT_LE(level.starsrequired.value_or(0), 2 * played) << level.level;
        ++played;
        if (level.starsrequired)
            gates.push_back(played);
    }
    // Positions count from 1, as played has been raised by now: the sixth, eleventh and sixteenth
    // levels have a gate, which leaves five levels in the first act.
    EXPECT_THAT(gates, ElementsAre(6, 11, 16));
    EXPECT_LE(section("params")["freerun"].number("unlock"), 2 * 5) << "within the first act";
}

TEST_F(CampaignRules, TwoThirdsOfTheNutsBuyAnUpgradeAtLeastEveryThirdLevel) {
    // A multiset, because grades of different boosters may cost the same and each is a purchase of
    // its own.
    std::multiset<double> prices;
    for (const auto& [type, booster] : section("boosters").members()) {
        if (const Record grades = booster["lifetime"]; grades.isObject()) {
            EXPECT_EQ(grades.size(), 6U) << type;
            for (const auto& [grade, terms] : grades.members())
                if (terms["price"])  // grade 1 is every player's
                    prices.insert(terms.number("price"));
        }
    }
    // Plays a thrifty player through the campaign: after each level two thirds of its nuts go into
    // the purse, and the cheapest grade left is bought if it can be paid. At most one is bought
    // per level, and the rest is carried on.
    double purse = 0;
    int sincePurchase = 0;
    for (const Course& level : levels) {
        // Raised before the purchase, so the third level after the last one must bring the next:
        // 1, 2, 3 pass and a 4 fails.
        EXPECT_LE(++sincePurchase, 3) << level.name;
        purse += level.calcObjects("coin") * 2.0 / 3;
        if (purse >= *prices.begin()) {
            // Takes out just one entry by its position; erasing by price would lose all grades of
            // that price.
            purse -= prices.extract(prices.begin()).value();
            sincePurchase = 0;
        }
    }
}

TEST_F(CampaignRules, TheLevelsTogetherShowAllThatTheGameHas) {
    Names backgrounds, types, presets, boosters, taskKinds;
    for (const Course& level : levels) {
        // A level that names no background counts as using the one called "background".
        backgrounds.insert(level.background.empty() ? "background" : level.background);
        for (const Record descriptor : level.descriptors()) {
            types.insert(descriptor.text("type"));
            presets.insert(descriptor.text("type") + "/" + descriptor.text("preset", "default"));
            // What a mixed box holds is left to chance.
            if (const Record held = presetOf(descriptor)["boosters"]; held.size() == 1)
                boosters.insert(held.at(0).text());
        }
        for (const TaskRecord& task : level.tasks)
            taskKinds.insert(task.preset);
    }
    Names allTypes = keysOf(section("presets"));
    // No level may hold this type, since the sets must match exactly. Its presets are left out of
    // the last loop for the same reason.
    allTypes.erase("section");
    EXPECT_THAT(types, ContainerEq(allTypes));
    EXPECT_THAT(backgrounds, AllOf(SizeIs(5), ContainerEq(keysOf(BackgroundsData::get()))));
    EXPECT_THAT(taskKinds, ContainerEq(keysOf(section("tasks"))));
    // The set is sorted, so the names are expected in alphabetical order.
    EXPECT_THAT(boosters,
                ElementsAre("double_gear", "gatling", "jetpack", "magnet", "nitro", "plane", "shield"));
    EXPECT_TRUE(std::ranges::any_of(levels, &Course::buy4energy));

    // The free run has a few presets to itself.
    for (const char* prize : {"star", "chest"}) {
        // Each prize must really occur in some module before its preset is accepted as shown.
        EXPECT_TRUE(std::ranges::any_of(modules, [&](const Course& module) {
            return module.calcObjects(prize) > 0;
        })) << prize;
        presets.insert(std::string("coin/") + prize);
    }
    // Goes from the data to the levels, so a new preset fails here until some level uses it.
    for (const std::string& type : allTypes)
        for (const std::string& preset : keysOf(section("presets")[type]))
            EXPECT_TRUE(presets.contains(type + "/" + preset)) << "no level has " << type << "/" << preset;
}

}  // namespace
