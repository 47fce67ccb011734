// Level files: each wrong value is refused by the bake, and by the game when the level loads, in the same
// words. The game leaves out an entry that breaks the contract and refuses a level that does otherwise.

#include "content/WrongValues.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* LEVEL = "levels/levels_03.json";  // its tower is entry 0, its exit entry 69
constexpr const char* BUTTONS = "levels/levels_06.json";

const test::WrongValue WRONG_VALUES[] = {
    // an entry's place, type and preset
    {LEVEL, "objects/8/x", R"("far")", "must be a number, not the text \"far\""},
    {LEVEL, "objects/9/x", "-2", "must be at least 0, not -2"},
    {LEVEL, "objects/10/y", "1e7", "must be at most 100000"},
    {LEVEL, "objects/8/y", nullptr, "is missing"},
    {LEVEL, "objects/9/type", R"("dragon")", "\"dragon\" is not an object type"},
    {LEVEL, "objects/10/preset", R"("eagle")", "\"eagle\" is not a birds preset"},
    {LEVEL, "objects/3/width", "0", "must be above 0, not 0"},
    // keys that only some types read
    {LEVEL, "objects/8/id", R"("crow1")", "is not a known key"},
    {LEVEL, "objects/7/macroId", R"("coins99")", "\"coins99\" is not a macro"},
    {LEVEL, "objects/11/preset", R"("default")", "is not a known key"},
    {BUTTONS, "objects/2/action/target", R"("arc9")", "\"arc9\" is not an action target"},
    {BUTTONS, "objects/8/action/id", R"("explode")", "must be one of deactivate"},
    {BUTTONS, "objects/7/oneway", "2", "must be at most 1, not 2"},
    // the level as a whole
    {LEVEL, "objects", "{}", "must be a list, not an object"},
    {LEVEL, "params/startY", R"("low")", "must be a number"},
    {LEVEL, "background", R"("mars")", "\"mars\" is not a background"},
    {LEVEL, "buy4energy", "1", "must be true or false, not 1"},
    {LEVEL, "section", "true", "is not a known key"},
    // an exit that the hero can reach
    {LEVEL, "objects", R"([{"type": "towerstart", "x": 2, "y": 6}])",
     "has no \"exit\", so the level could not be won"},
    {LEVEL, "objects/69/x", R"("end")", "must be a number"},
    {LEVEL, "objects/69", R"({"type": "exit", "x": 1, "y": 12})",
     "lies outside the level: its \"x\" 1 is not ahead of the start at 2"},
    {LEVEL, "objects/69", R"({"type": "exit", "x": 266, "y": 40})",
     "lies outside the level: it reaches from 28 to 40 cells above the bottom of the stage"},
    {LEVEL, "objects/69", R"({"type": "exit", "x": 266, "y": 0.5})", "lies outside the level"},
    // one that the hero could jump over, however high it stands
    {LEVEL, "objects/69", R"({"type": "exit", "x": 266, "y": 4, "height": 60})",
     "lies outside the level: it reaches from 3 to 4 cells above the bottom of the stage, and must bar"},
};

TEST(LevelContract, TheBakeAndTheLoadingOfALevelRefuseEachWrongValueInTheSameWords) {
    for (const test::WrongValue& wrong : WRONG_VALUES)
        test::expectRefused(wrong);
}

}  // namespace
