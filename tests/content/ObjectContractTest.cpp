// The presets of the object types, the macros and the free-run modules: each wrong value is refused by the
// bake and by the game in the same words, and the contract knows the types that the factory makes.

#include "content/WrongValues.h"
#include "game/level_objects/ObjectFactory.h"
#include "game/shared/contract/ObjectTypes.h"

#include <gmock/gmock.h>

#include <set>

using namespace game;
using namespace testing;

namespace {

constexpr const char* PARAMS = "data/allParams.json";

const test::WrongValue WRONG_VALUES[] = {
    // types and ranges
    {PARAMS, "presets/shooter/default/fireRate", R"("fast")", "must be a number, not the text \"fast\""},
    {PARAMS, "presets/shooter/armoured/fireRate", "0", "must be above 0, not 0"},
    {PARAMS, "presets/trap/default/damage", "-1", "must be at least 0, not -1"},
    {PARAMS, "presets/coin/default/weight", "2.5", "must be a whole number, not 2.5"},
    {PARAMS, "presets/exit/default/height", "1e6", "must be at most 100000, not 1000000"},
    {PARAMS, "presets/mtrap/default/mirror", "1", "must be true or false, not 1"},
    // required and unknown keys; a misspelt key is caught by its neighbour
    {PARAMS, "presets/rabbit/default/maxSpeedX", nullptr, "is missing"},
    {PARAMS, "presets/mtrap/horizontal/view/texture1", nullptr, "is missing"},
    {PARAMS, "presets/birds/default/speeed", "500", "is not a known key; did you mean \"speed\"?"},
    {PARAMS, "presets/dragon", R"({"default": {}})", "is not a known key"},
    {PARAMS, "presets/section/default/y", "12", "is not a known key"},
    // views by their kind
    {PARAMS, "presets/exit/default/view/type", R"("texture")", "must be one of anim, scale_anim"},
    {PARAMS, "presets/platform/default/view/offset_y", nullptr, "is missing"},
    // names that must resolve
    {PARAMS, "presets/box/default/view/texture", R"("swf/optimized/none.swf")",
     "\"swf/optimized/none.swf\" is not a batch-sheet file"},
    {PARAMS, "presets/platform/block/view/middle", R"("girder")", "\"girder\" is not a run picture"},
    // a player's batch sheets, an armature's skeletal package: an exit that could not be made would never end
    // the level
    {PARAMS, "presets/exit/default/view/texture", R"("swf/optimized/crate.swf")",
     "\"swf/optimized/crate.swf\" is not an armature file"},
    {PARAMS, "presets/coin/default/double_view/texture", R"("swf/objects/exit.swf")",
     "\"swf/objects/exit.swf\" is not a batch-sheet file"},
    {PARAMS, "presets/rocket/fast/turret_bullet/particle_second", R"("smoke")",
     "\"smoke\" is not a particle effect"},
    {PARAMS, "presets/coin/booster_box/boosters/1", R"("wings")", "\"wings\" is not a booster"},
    {PARAMS, "presets/box/bulb/ondestroy/preset", R"("gold")", "\"gold\" is not a coin preset"},
    {PARAMS, "presets/rabbit/default/ondestroy/type", R"("carrot")", "\"carrot\" is not an object type"},
    // a drop has its type, its preset and its place, and nothing of what the level does for its own entries
    {PARAMS, "presets/box/default/ondestroy/type", R"("platform")",
     "\"platform\" cannot be dropped: its entries need \"width\""},
    {PARAMS, "presets/rabbit/default/ondestroy/type", R"("towerstart")",
     "\"towerstart\" cannot be dropped: only a level places it"},
    // what a preset's keys say of each other
    {PARAMS, "presets/mtrap/diagonal/minWidth", "300", "must be at most \"width\", 240"},
    {PARAMS, "presets/mtrap/default",
     R"({"width": 48, "height": 240, "minWidth": 48, "minHeight": 48, "time": 0, "delay": 0, "mirror": false,
         "view": {"type": "anim", "texture": "swf/optimized/mine.swf", "texture1": "swf/optimized/mine_dock.swf"}})",
     "must have a positive \"time\" or \"delay\", or the trap never moves"},
    // macros: offsets in pixels, objects one deep
    {PARAMS, "macro/coins5/objects/0/x", R"("left")", "must be a number"},
    {PARAMS, "macro/coins3/objects/1/y", nullptr, "is missing"},
    {PARAMS, "macro/coins8/objects/0/type", R"("macro")", "\"macro\" is not an object type"},
    {PARAMS, "macro/crates_row/objects/0/preset", R"("gold")", "\"gold\" is not a box preset"},
    {PARAMS, "macro/coins_S/objects", "[]", "must not be empty"},
    // a module's own keys, at start-up
    {PARAMS, "freerun/easy_hops/params/startY", "-1", "must be at least 0, not -1"},
    {PARAMS, "freerun/section_hall/section", "false",
     "must be true, or left out of a module that is no section"},
    {PARAMS, "freerun/easy_posts/background", R"("backgroundnight")", "is not a known key"},
    {PARAMS, "freerun/bonus_hops", R"({"objects": []})",
     "the name must begin with start, easy, medium, hard or section"},
    // a module's entries, when it is unpacked: the game leaves the entry out
    {PARAMS, "freerun/easy_hops/objects/1/y", R"("high")", "must be a number"},
    {PARAMS, "freerun/easy_hops/objects/4/preset", R"("gold")", "\"gold\" is not a trap_fixed preset"},
    {PARAMS, "freerun/easy_hops/objects/2/macroId", R"("coins99")", "\"coins99\" is not a macro"},
};

TEST(ObjectContract, TheBakeAndTheGameRefuseEachWrongValueInTheSameWords) {
    for (const test::WrongValue& wrong : WRONG_VALUES)
        test::expectRefused(wrong);
}

std::set<std::string> requiredKeys(const std::vector<engine::Schema::Key>& keys) {
    std::set<std::string> names;
    for (const engine::Schema::Key& key : keys)
        if (key.presence == engine::Schema::REQUIRED)
            names.insert(key.name);
    return names;
}

TEST(ObjectContract, KnowsTheTypesOfTheFactoryAndWhatTheyCannotDoWithout) {
    std::set<std::string> made;
    for (const ObjectFactory::TypeKeys& type : ObjectFactory::types()) {
        SCOPED_TRACE(type.type);
        made.emplace(type.type);
        const contract::ObjectType* declared = contract::findObjectType(std::string(type.type));
        ASSERT_NE(declared, nullptr);
        EXPECT_THAT(requiredKeys(declared->entryKeys), IsSupersetOf(type.descriptorKeys));
        EXPECT_THAT(requiredKeys(declared->presetKeys),
                    AllOf(Contains("view"), IsSupersetOf(type.presetKeys)));
    }
    std::set<std::string> declared;
    for (const contract::ObjectType& type : contract::objectTypes())
        declared.insert(type.name);
    EXPECT_EQ(declared, made);
}

}  // namespace
