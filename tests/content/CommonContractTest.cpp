// Wrong values of the common tuning are refused by the bake and by the game, in the same words.

#include "content/WrongValues.h"

#include <gtest/gtest.h>

namespace {

// The one file that every row of the table changes. The path in a row starts at the file's root,
// so it begins with the top-level member `params`, and a number in it, as in `trophy/list/0/icon`,
// is an index into a list.
constexpr const char* PARAMS = "data/allParams.json";

// Each row holds a file, the path of a member, the JSON text to put there and a text that the
// refusal must contain. Since the third column is JSON, a string keeps its own quotes inside the
// raw literal; nullptr takes the member out. The last column may be a fragment: the scoreBar row
// stops in mid-sentence. Limits are tried from just outside, as 0 and 6 for maxLives, whose range
// is 1 to 5. In the jump1 row a rise of 135 pixels in 0.001 seconds makes 135000 pixels per
// second, far over the 10800 allowed.
const test::WrongValue WRONG_VALUES[] = {
    // Forms and ranges.
    {PARAMS, "params/common/hero/speed", R"("fast")", R"(must be a number, not the text "fast")"},
    {PARAMS, "params/common/hero/maxBullets", "2.5", "must be a whole number, not 2.5"},
    {PARAMS, "params/common/hero/maxLives", "0", "must be at least 1, not 0"},
    {PARAMS, "params/common/hero/maxLives", "6", "must be at most 5, not 6"},
    {PARAMS, "params/common/hero/damage", "-1", "must be above 0, not -1"},
    {PARAMS, "params/common/hero/fireRate", "0", "must be above 0, not 0"},
    {PARAMS, "params/common/hero/liveRestoreSpeedPerSec", "-0.005", "must be above 0, not -0.005"},
    {PARAMS, "params/common/blinkProportion", "0", "must be above 0, not 0"},
    {PARAMS, "params/common/chest/price", "0", "must be at least 1, not 0"},
    {PARAMS, "params/common/chest/cogs_count/big_nuts", "-500", "must be at least 1, not -500"},
    {PARAMS, "params/common/chest/cogs_count/big_nuts", "3000000000", "must lie within"},
    {PARAMS, "params/common/chest/probability/heatstart", "-6", "must be at least 0, not -6"},
    {PARAMS, "params/common/lastChanceCampaignPrice", "-150", "must be at least 0, not -150"},
    {PARAMS, "params/common/camera/offset_x", "1.5", "must be at most 1, not 1.5"},
    // Faster than a cell a physics step, the hero would pass the exit or fall through the floor.
    {PARAMS, "params/common/hero/maxSpeed", "30000", "must be at most 10800, not 30000"},
    {PARAMS, "params/common/gravity", "1e7", "must be at most 60750"},
    {PARAMS, "params/common/hero_bullet/texture", "5", "must be a text or an object, not 5"},
    {PARAMS, "params/common/hero_bullet/texture/type", R"("still")", R"(must be one of anim, not "still")"},
    // Required and unknown keys.
    {PARAMS, "params/common/lastChanceTimeOut", nullptr, "is missing"},
    {PARAMS, "params/common/herolist/pip/herourl", nullptr, "is missing"},
    {PARAMS, "params/common/hero/fireRat", "5", R"(is not a known key; did you mean "fireRate"?)"},
    // Names.
    {PARAMS, "params/common/herolist/pip/herourl", R"("swf/heroes/pipp.swf")",
     R"("swf/heroes/pipp.swf" is not an animation file)"},
    {PARAMS, "params/common/hud/scoreBar", R"("swf/hud/score.swf")", R"("swf/hud/score.swf" is not a)"},
    {PARAMS, "params/common/tokenlist/blueboot/hero", R"("stomp")", R"("stomp" is not a hero)"},
    {PARAMS, "params/common/herolist/stomper/required/bluebot", "20", R"("bluebot" is not a token)"},
    {PARAMS, "params/common/chest/probability/big_nut", "2", R"("big_nut" is not a prize)"},
    {PARAMS, "params/common/chest/UIicon", R"("icon_chests")", R"("icon_chests" is not a menu picture)"},
    {PARAMS, "params/common/trophy/list/0/icon", R"("icons_trophy_wrenchh")",
     R"("icons_trophy_wrenchh" is not a task picture)"},
    {PARAMS, "params/common/turret_bullet/texture", R"("turret_bulet")",
     R"("turret_bulet" is not a run picture)"},
    {PARAMS, "params/common/hero_bullet/particle", R"("hero_shoot")",
     R"("hero_shoot" is not a particle effect)"},
    {PARAMS, "params/common/texture_scales/heor", "1", R"("heor" is not an animation)"},
    // Rules across values.
    {PARAMS, "params/common/hero/maxSpeed", "300", "must be at least the speed 360, not 300"},
    {PARAMS, "params/common/hero/blinkEndColor", "255", "must be below the blinkStartColor 255, not 255"},
    {PARAMS, "params/common/hero/jump2", R"({"height": 115, "time1": 0, "time2": 0})", "must take some time"},
    {PARAMS, "params/common/hero/jump1", R"({"height": 135, "time1": 0.001, "time2": 0})",
     "must rise at most 10800 pixels per second, not 135000"},
    {PARAMS, "params/common/hud/stat", R"("swf/hud/pause.swf")",
     "must be the file stat.swf, whose animation the run takes by that name"},
    {PARAMS, "params/common/herolist",
     R"({"pip": {"url": "swf/menu/avatar_pip.swf", "herourl": "swf/heroes/pip.swf"}})",
     R"(must have exactly one hero with "default", not 0)"},
    {PARAMS, "params/common/herolist/pip/default", "false", "must be true where present"},
    {PARAMS, "params/common/tokenlist/paperbird/hero", R"("stomper")",
     "names the hero stomper, who does not require paperbird"},
    {PARAMS, "params/common/chest/cogs_count/small_nuts", nullptr,
     "is missing: an empty draw gives this pack"},
    {PARAMS, "params/common/chest/probability", R"({"small_nuts": 0, "heatstart": 0})",
     "must have a positive sum of weights"},
    {PARAMS, "params/common/trophy/list/1/name", R"("trophy_wrench")",
     "is the name of an earlier trophy too"},
};

// Rows under "Rules across values" lean on values that the tuning file already has: maxSpeed 300
// is refused only because speed is 360, and blinkEndColor 255 because it must stay strictly below
// a blinkStartColor of 255. Likewise trophy 1 clashes only while an earlier trophy is called
// trophy_wrench. When such a value changes in the data, its row here must change too.
TEST(CommonContract, TheBakeAndTheGameRefuseEachWrongValueInTheSameWords) {
    // Each row is tried by itself, so it should break one rule only; otherwise another refusal
    // could come in place of the expected one. A fatal GoogleTest assertion inside a called
    // function leaves just that function, so the loop still goes on to the later rows.
    for (const test::WrongValue& wrong : WRONG_VALUES)
        test::expectRefused(wrong);
}

}  // namespace
