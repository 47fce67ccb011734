// The campaign, the backgrounds and the free run's course: each wrong value is refused by the bake and by
// the game, in the same words.

#include "content/WrongValues.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* PARAMS = "data/allParams.json";

// Numbers in a path count from 0, so campaign/4 is the fifth level. A level's name becomes a file
// name, as levels_99 turns into levels/levels_99.json, and may appear once in the campaign. Task
// ids must differ across all levels, not just within one: 0101 is refused in the second level
// because another task has it. The preset settles whether a value is needed: gather_x cannot do
// without one, while gather_all must not have one. The action in turn settles the types, so a hero
// task takes jump, shoot or damage.
const test::WrongValue CAMPAIGN[] = {
    {PARAMS, "params/campaign", "[]", "must not be empty"},
    {PARAMS, "params/campaign/0/level", "5", "must be a text, not 5"},
    {PARAMS, "params/campaign/4/level", R"("levels_99")", R"("levels/levels_99.json" is not a level file)"},
    {PARAMS, "params/campaign/1/level", R"("levels_01")", R"("levels_01" is in the campaign twice)"},
    {PARAMS, "params/campaign/5/starsrequired", "9.5", "must be a whole number, not 9.5"},
    {PARAMS, "params/campaign/2/tasks", R"([{"id": "0301", "preset": "boosters_collector"}])",
     "must have at least 3 items, not 1"},
    {PARAMS, "params/campaign/2/tasks/1/preset", nullptr, "is missing"},
    {PARAMS, "params/campaign/2/tasks/1/preset", R"("destroy_y")", R"("destroy_y" is not a task)"},
    {PARAMS, "params/campaign/0/tasks/0/icon", R"("icons_cogs")", R"("icons_cogs" is not a task picture)"},
    {PARAMS, "params/campaign/0/tasks/0/vaule", "100", R"(is not a known key; did you mean "value"?)"},
    {PARAMS, "params/campaign/0/tasks/1/value", "-20", "must be at least 0, not -20"},
    {PARAMS, "params/campaign/3/tasks/1/condition", R"("less")", R"(must be one of all, not "less")"},
    {PARAMS, "params/campaign/1/tasks/0/id", R"("0101")", R"("0101" is the id of another task)"},
    // What a task reads hangs on its preset's class and condition.
    {PARAMS, "params/campaign/0/tasks/0/value", nullptr,
     R"(is missing, which a task of the preset "gather_x")"},
    {PARAMS, "params/campaign/1/tasks/2/value", "3", R"(is not read by a task of the preset "gather_all")"},
    {PARAMS, "params/campaign/3/tasks/1/type", R"("box")",
     R"(is not read by a task of the preset "boosters_collector")"},
    {PARAMS, "params/campaign/0/tasks/1/type", R"("jmup")",
     R"(must be one of jump, shoot, damage for the action "hero", not "jmup")"},
    {PARAMS, "params/campaign/0/tasks/0/type", R"("cogs")", R"("cogs" is the task name of no object)"},
};

// Tiles are checked in both directions. A name in tileQueue must belong to a tile of the same
// background, which "wall" does not, and a key that is no known setting must be named in the
// queue, which "vent" is not. A picture that is merely spelt right is not enough either: it has to
// be among the run pictures.
const test::WrongValue BACKGROUNDS[] = {
    {PARAMS, "params/backgrounds/background", nullptr, "is missing"},
    {PARAMS, "params/backgrounds/background/type", R"("BackgroundSea")",
     R"(must be one of BackgroundAir, BackgroundTunnel, not "BackgroundSea")"},
    {PARAMS, "params/backgrounds/background/decoration", nullptr, "is missing"},
    {PARAMS, "params/backgrounds/background/back/speedMult", "-0.1", "must be at least 0, not -0.1"},
    {PARAMS, "params/backgrounds/backgroundnight/first/texture", R"("night_pier")",
     R"("night_pier" is not a run picture)"},
    {PARAMS, "params/backgrounds/backgroundtunnel/wall/tileQueue", "[]", "must not be empty"},
    {PARAMS, "params/backgrounds/backgroundtunnel/wall/tileQueue/1", R"("wall")",
     R"("wall" is not a tile of this background)"},
    {PARAMS, "params/backgrounds/backgroundtunnel/vent", R"({"texture": "metro_fan", "y": -180})",
     "is not a known key, nor a tile of wall/tileQueue"},
    {PARAMS, "params/backgrounds/backgroundtunnel2/boiler/y", R"("low")",
     R"(must be a number, not the text "low")"},
};

// The counts under section must rise strictly from one entry to the next: a third count of 11 is
// refused because the second is already 11. The first has no forerunner and must be at least 1.
const test::WrongValue FREE_RUN[] = {
    {PARAMS, "params/freerun/unlock", nullptr, "is missing"},
    {PARAMS, "params/freerun/unlock", "-6", "must be at least 0, not -6"},
    {PARAMS, "params/freerun/structure/easy", "2.5", "must be a whole number, not 2.5"},
    {PARAMS, "params/freerun/structure/hrad", "6", R"(is not a known key; did you mean "hard"?)"},
    {PARAMS, "params/freerun/structure/section/0", "0", "must be at least 1, not 0"},
    {PARAMS, "params/freerun/structure/section/2", "11", "must be above the count before it, 11"},
};

// One table and one test for each part of the data, so the name of a failing test tells which part
// has lost a check.
TEST(CampaignContract, TheCampaignsWrongValuesAreRefused) {
    for (const test::WrongValue& wrong : CAMPAIGN)
        test::expectRefused(wrong);
}

TEST(CampaignContract, TheBackgroundsWrongValuesAreRefused) {
    for (const test::WrongValue& wrong : BACKGROUNDS)
        test::expectRefused(wrong);
}

// The unlock row with -6 is about the sign alone; whether the stars asked for can be earned by
// then is checked in the campaign's rules.
TEST(CampaignContract, TheFreeRunsWrongValuesAreRefused) {
    for (const test::WrongValue& wrong : FREE_RUN)
        test::expectRefused(wrong);
}

}  // namespace
