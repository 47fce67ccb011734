// The boosters and the task presets: each wrong value is refused by the bake and by the game, in the same
// words.

#include "content/WrongValues.h"
#include "game/core/TaskManager.h"
#include "game/shared/contract/Sections.h"

#include <gmock/gmock.h>

namespace {

constexpr const char* PARAMS = "data/allParams.json";

// A row holds the file, the path of the value in it, the JSON text to put there, and words of the
// refusal. A null text goes with a missing key, and a JSON string needs its own quotes inside the
// C++ literal. Some limits hang on a neighbour: nitroCamStep 0.3 fails against nitroStep 0.4, and
// grade 3 of nitro may not last 8 when grade 2 lasts 8.5. Grades are numbered without gaps: adding
// an 8 to the magnet's six makes seven entries, so only 1 to 7 are allowed.
const test::WrongValue BOOSTERS[] = {
    {PARAMS, "boosters/multiscore", nullptr, "is missing"},
    {PARAMS, "boosters/turbo", R"({"UIicon": "icon_nitro"})", "is not a known key"},
    {PARAMS, "boosters/jetpack/jetDownSped", "380", R"(is not a known key; did you mean "jetDownSpeed"?)"},
    {PARAMS, "boosters/magnet/coinsSpeed", R"("fast")", R"(must be a number, not the text "fast")"},
    {PARAMS, "boosters/magnet/UIicon", R"("icon_magnit")", R"("icon_magnit" is not a menu picture)"},
    {PARAMS, "boosters/plane/activateSWF", R"("booster_umbrella")",
     R"("booster_umbrella" is not a run picture)"},
    {PARAMS, "boosters/plane/walk", R"("")", "must not be empty"},
    {PARAMS, "boosters/heatstart/price", "-300", "must be above 0, not -300"},
    {PARAMS, "boosters/heatstart/countable", R"("no")", R"(must be one of yes, not "no")"},
    {PARAMS, "boosters/gatling/maxBullets", "0", "must be at least 1, not 0"},
    {PARAMS, "boosters/gatling/fireRate", "0", "must be above 0, not 0"},
    {PARAMS, "boosters/nitro/nitroSpeed", "20000", "must be at most 10800, not 20000"},
    {PARAMS, "boosters/nitro/nitroCamStep", "0.3", "must be above nitroStep, 0.4"},
    // The grades of a timed booster.
    {PARAMS, "boosters/shield/lifetime", "{}", "must not be empty"},
    {PARAMS, "boosters/shield/lifetime/2/price", "0", "must be above 0, not 0"},
    {PARAMS, "boosters/shield/lifetime/2/price", "150.5", "must be a whole number, not 150.5"},
    {PARAMS, "boosters/gatling/lifetime/4/price", nullptr, "is missing"},
    {PARAMS, "boosters/magnet/lifetime/1/price", "100", "is not read: grade 1 is every player's"},
    {PARAMS, "boosters/magnet/lifetime/8", R"({"value": 30, "price": 3000})",
     "is not a grade from 1 to 7, one for each entry"},
    {PARAMS, "boosters/nitro/lifetime/3/value", "0", "must be above 0, not 0"},
    {PARAMS, "boosters/nitro/lifetime/3/value", "8", "must be above the lifetime of grade 2, 8.5"},
    {PARAMS, "boosters/magnet/lifetime/1/value", "2", "must be above blinkProportion, 2, not 2"},
};

// The class decides which other keys a preset may have: a condition is checked against a list for
// a Countable, but refused altogether for a BoosterTask, even when the word itself is a known one.
const test::WrongValue TASKS[] = {
    {PARAMS, "tasks/gather_x/class", nullptr, "is missing"},
    {PARAMS, "tasks/gather_x/class", R"("Countble")",
     R"(must be one of Countable, BoosterTask, not "Countble")"},
    {PARAMS, "tasks/gather_x/action", nullptr, "is missing"},
    {PARAMS, "tasks/destroy_x/action", R"("destroy")",
     R"(must be one of deactivate, collect, hero, freerun, not "destroy")"},
    {PARAMS, "tasks/gather_less/condition", R"("most")", R"(must be one of all, less, not "most")"},
    {PARAMS, "tasks/boosters_collector/condition", R"("all")", "is not read by a BoosterTask"},
};

// The loop takes whatever the table holds, so a new rule needs only a new row.
TEST(BoosterContract, TheBoostersWrongValuesAreRefused) {
    for (const test::WrongValue& wrong : BOOSTERS)
        test::expectRefused(wrong);
}

TEST(BoosterContract, TheTaskPresetsWrongValuesAreRefused) {
    for (const test::WrongValue& wrong : TASKS)
        test::expectRefused(wrong);
}

// The contract keeps its own list of class names, apart from the classes that the task manager can
// make. The order is free, but a name that is added to one side only, or listed twice on one side,
// fails here.
TEST(BoosterContract, ThePresetsNameTheTaskClassesThatTheTaskManagerMakes) {
    EXPECT_THAT(game::contract::taskClasses(),
                testing::UnorderedElementsAreArray(game::TaskManager::classNames()));
}

}  // namespace
