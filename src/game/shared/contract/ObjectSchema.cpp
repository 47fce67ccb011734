#include "game/shared/contract/ObjectTypes.h"
#include "game/shared/contract/Sections.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <set>

namespace game::contract {

using engine::Json;
using engine::Schema;
using engine::SchemaCheck;

namespace {

constexpr Schema::Presence REQUIRED = Schema::REQUIRED;
constexpr Schema::Presence OPTIONAL = Schema::OPTIONAL;

/// Sizes and offsets in pixels: the placement refuses a size beyond this, and no object comes near it.
constexpr double MOST_PIXELS = 1e5;

Schema cells() {
    return Schema::number().atLeast(-MOST_CELLS).atMost(MOST_CELLS);
}
/// From the start of the level.
Schema cellsAhead() {
    return Schema::number().notNegative().atMost(MOST_CELLS);
}
Schema pixels() {
    return Schema::number().atLeast(-MOST_PIXELS).atMost(MOST_PIXELS);
}
Schema size() {
    return Schema::number().positive().atMost(MOST_PIXELS);
}
Schema seconds() {
    return Schema::number().notNegative();
}
/// Damage, a speed bonus, a distance that only grows.
Schema amount() {
    return Schema::number().notNegative();
}
/// Whole score points.
Schema points() {
    return Schema::integer().notNegative();
}
/// Pixels per second.
Schema speed() {
    return Schema::number().positive();
}
Schema animation() {
    return Schema::text().refersTo("animation file");
}
/// What a batch-sheet player is made of.
Schema sheets() {
    return Schema::text().refersTo("batch-sheet file");
}
Schema skeleton() {
    return Schema::text().refersTo("armature file");
}
Schema picture() {
    return Schema::text().refersTo("run picture");
}

using Kinds = std::vector<std::string>;

/// Batch-sheet players, which the objects build from "texture" themselves: the kind tells the load list
/// to load the file.
const Kinds PLAYER = {"anim"};
const Kinds TRAP_PLAYERS = {"anim", "tiled_anim"};
/// Armatures that the view factory stretches, or not, to the object's size.
const Kinds ARMATURE = {"anim", "scale_anim"};
const Kinds STILL = {"texture", "backgroundobject"};
const Kinds TILED = {"tiled_texture"};
/// Views that their object tests for and shows in its own way, or not at all.
const Kinds ANY_KIND = {"texture", "backgroundobject", "tiled_texture", "anim", "scale_anim", "tiled_anim"};

/// The keys of a view of one kind. `bases`: the view names the animation of a moving trap's two bases;
/// `file`: what its animations must be.
Schema viewOfKind(const std::string& kind, bool bases, const Schema& file) {
    if (kind == "tiled_texture")
        return Schema::object({{"type", Schema::text()},
                               {"start", picture()},
                               {"middle", picture()},
                               {"end", picture()},
                               {"offset_x", pixels()},
                               {"offset_y", pixels()}});
    if (std::ranges::find(STILL, kind) != STILL.end())
        return Schema::object({{"type", Schema::text()}, {"texture", picture()}});
    return Schema::object({{"type", Schema::text()},
                           {"texture", file},
                           {"texture1", file, bases ? REQUIRED : OPTIONAL},
                           {"texture2", file, OPTIONAL}});
}

/// A view description of one of `kinds`.
Schema view(const Kinds& kinds, bool bases = false) {
    const Schema file = kinds == ARMATURE ? skeleton() : kinds == ANY_KIND ? animation() : sheets();
    std::map<std::string, Schema> forms;
    for (const std::string& kind : kinds)
        forms.emplace(kind, viewOfKind(kind, bases, file));
    return Schema::object({{"type", Schema::text().oneOf(kinds)}})
        .open()
        .rule([forms = std::move(forms)](const Json& view, SchemaCheck& check) {
            check.checkAs(forms.at(view["type"].get<std::string>()), view);
        });
}

/// An object's type and preset, as a drop names them: the preset is "default" when it names none.
void referToPreset(const Json& record, SchemaCheck& check) {
    const bool named = record.contains("preset");
    check.refer(record["type"].get<std::string>() + " preset",
                named ? record["preset"].get<std::string>() : "default", named ? "preset" : "");
}

/// Types that a level places in its own way: the background takes a decoration and a lantern's lamp, and a
/// start tower holds the hero where it stands.
const std::set<std::string, std::less<>> PLACED_BY_THE_LEVEL = {"background_objects", "lantern",
                                                                "towerstart"};

/// A drop is made in the run of its type, its preset and its place alone.
void dropOfItsOwn(const Json& record, SchemaCheck& check) {
    referToPreset(record, check);
    const std::string& type = record["type"].get_ref<const std::string&>();
    if (PLACED_BY_THE_LEVEL.contains(type))
        return check.failAt("type", fmt::format("\"{}\" cannot be dropped: only a level places it", type));
    const ObjectType* made = findObjectType(type);
    if (!made)
        return;
    for (const Schema::Key& key : made->entryKeys)
        if (key.presence == REQUIRED && key.name != "x" && key.name != "y")
            check.failAt("type",
                         fmt::format("\"{}\" cannot be dropped: its entries need \"{}\"", type, key.name));
}

/// What a crate or a rabbit leaves behind: offsets in cells.
Schema drop() {
    return Schema::object({{"type", Schema::text().refersTo("object type")},
                           {"preset", Schema::text(), OPTIONAL},
                           {"offsetx", cells(), OPTIONAL},
                           {"offsety", cells(), OPTIONAL}})
        .rule(dropOfItsOwn);
}

/// The missile of a rocket: a still picture or an animation, its explosion, its particle effects and the
/// points for shooting it down.
Schema bullet() {
    const Schema animated = Schema::object({{"type", Schema::text().oneOf({"anim"})}, {"texture", sheets()}});
    return Schema::object({
        {"texture", Schema::either({picture(), animated})},
        {"explosion_view", Schema::object({{"texture", sheets()}}), OPTIONAL},
        {"particle", Schema::text().refersTo("particle effect"), OPTIONAL},
        // fractions of the missile's width and height
        {"particle_pos_x", Schema::number(), OPTIONAL},
        {"particle_pos_y", Schema::number(), OPTIONAL},
        {"particle_second", Schema::text().refersTo("particle effect"), OPTIONAL},
        {"particle_second_x_offset", pixels(), OPTIONAL},
        {"weight", points(), OPTIONAL},
    });
}

using Keys = std::vector<Schema::Key>;

Keys operator+(Keys keys, const Keys& more) {
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

/// An entry's place and size, each of which but "x" may be left to the preset.
Keys placed(Schema::Presence y = REQUIRED, Schema::Presence width = OPTIONAL) {
    return {{"x", cellsAhead()}, {"y", cells(), y}, {"width", size(), width}, {"height", size(), OPTIONAL}};
}
/// A trap's "id", which a button's action names.
const Keys TARGET = {{"id", Schema::text().nonEmpty().declares("action target"), OPTIONAL}};

/// A preset's view and size, which its entries may override.
Keys shown(const Kinds& kinds, bool bases = false) {
    return {{"view", view(kinds, bases)}, {"width", size()}, {"height", size()}};
}
/// For objects that stand where the preset says, whatever their entry's "y".
const Keys STANDING = {{"y", cells()}};
const Keys HURTING = {{"damage", amount(), OPTIONAL}, {"damageAnim", Schema::text(), OPTIONAL}};
const Keys SCORING = {{"weight", points(), OPTIONAL}};
/// "distanceActivate" pixels and "activateTime" seconds of running before the hero reaches it.
const Keys TRIGGERED = {{"distanceActivate", pixels()}, {"activateTime", seconds()}};
const Keys MISSILE = {
    {"bulletWidth", amount()}, {"bulletHeight", amount()}, {"bulletSpeed", speed()}, {"damage", amount()}};
/// Compared with "0", the number 0 alike.
const Schema SWITCH = Schema::either({Schema::text(), Schema::number()});

void movingTrapRule(const Json& preset, SchemaCheck& check) {
    if (preset["time"].get<double>() + preset["delay"].get<double>() <= 0)
        check.fail("must have a positive \"time\" or \"delay\", or the trap never moves");
    for (const auto& [least, whole] : {std::pair{"minWidth", "width"}, {"minHeight", "height"}})
        if (preset[least].get<double>() > preset[whole].get<double>())
            check.failAt(least, fmt::format("must be at most \"{}\", {}", whole, preset[whole].dump()));
}

// clang-format off
const std::vector<ObjectType> TYPES = {
    {"coin", placed(), shown(PLAYER) + SCORING + Keys{
        {"xOffset", pixels()},
        {"double_view", view(PLAYER), OPTIONAL},
        {"boosters", Schema::listOf(Schema::text().refersTo("booster")).nonEmpty(), OPTIONAL}}},
    {"fallen_coin", placed(), shown(PLAYER)},
    {"lantern", placed() + Keys{{"id", Schema::text().nonEmpty(), OPTIONAL}}, shown(PLAYER)},
    {"accelerating_section", placed(OPTIONAL), shown(ANY_KIND) + STANDING + SCORING + Keys{
        {"speedBonus", amount(), OPTIONAL}}},
    {"platform", placed(REQUIRED, REQUIRED) + Keys{
        // 1 or true: the hero passes through from below
        {"oneway", Schema::either({Schema::flag(), Schema::integer().atLeast(0).atMost(1)}), OPTIONAL}},
        Keys{{"view", view(TILED)}, {"width", size(), OPTIONAL}, {"height", size()}, {"slopeLength", amount()}}},
    {"section", placed(), shown(ARMATURE)},
    {"background_objects", placed(), shown(STILL)},
    {"exit", placed(), shown(ARMATURE) + STANDING},
    {"towerstart", placed(), shown(ARMATURE) + STANDING},
    {"tutorial", placed(), shown(ANY_KIND) + Keys{
        {"type", picture()},
        {"hideDelay", seconds(), OPTIONAL},
        {"side", Schema::text(), OPTIONAL},
        {"title", Schema::text(), OPTIONAL}}},
    {"comboText", placed(), shown(PLAYER) + Keys{
        {"type", Schema::text()},
        {"body", SWITCH, OPTIONAL},
        {"shot", SWITCH, OPTIONAL},
        {"center", SWITCH, OPTIONAL}}},
    {"button", placed() + Keys{{"action", Schema::object({
        {"id", Schema::text().oneOf({"deactivate"})},
        {"target", Schema::text().refersTo("action target")}})}},
        shown(PLAYER) + SCORING},
    {"trap", placed() + TARGET, shown(TRAP_PLAYERS) + HURTING},
    {"trap_fixed", placed() + TARGET, shown(TRAP_PLAYERS) + HURTING},
    {"mtrap", placed() + Keys{
        {"time", seconds(), OPTIONAL}, {"delay", seconds(), OPTIONAL}, {"mirror", Schema::flag(), OPTIONAL}},
        shown(PLAYER, true) + Keys{
        {"damage", amount(), OPTIONAL},
        {"minWidth", size()}, {"minHeight", size()},
        {"time", seconds()}, {"delay", seconds()}, {"mirror", Schema::flag()}},
        movingTrapRule},
    {"trap_meteor", placed(), shown(PLAYER) + TRIGGERED + Keys{
        {"damage", amount()}, {"damageAnim", Schema::text(), OPTIONAL}}},
    {"box", placed(), shown(PLAYER) + HURTING + SCORING + Keys{{"ondestroy", drop(), OPTIONAL}}},
    {"birds", placed(), shown(PLAYER) + TRIGGERED + SCORING + Keys{
        {"damage", amount()}, {"damageAnim", Schema::text(), OPTIONAL},
        // the take-off: a random share of "randomDistance" plus "offsetX" pixels ahead, at "speed"
        {"randomDistance", amount(), OPTIONAL}, {"offsetX", pixels(), OPTIONAL}, {"speed", speed(), OPTIONAL}}},
    {"rabbit", placed(), shown(PLAYER) + Keys{
        {"delay", seconds()},
        // pixels per second, gained each frame up to the greatest speed
        {"accelerationX", amount()}, {"accelerationY", amount()},
        {"maxSpeedX", amount()}, {"maxSpeedY", amount()},
        {"ondestroy", drop(), OPTIONAL}}},
    {"rocket", placed(), shown(ANY_KIND) + MISSILE + Keys{
        {"attention", Schema::text(), OPTIONAL}, {"turret_bullet", bullet()}}},
    {"shooter", placed(), shown(PLAYER) + MISSILE + SCORING + Keys{
        {"shootX", Schema::number()}, {"shootY", Schema::number()},
        {"fireRate", Schema::number().positive()},
        {"destroyable", Schema::flag()}, {"bulletDestroyable", Schema::flag()},
        {"collisionDamage", amount()}}},
};
// clang-format on

/// An entry of one type: "x" and "y" as `place` measures them.
Schema entryOf(const ObjectType& type, Place place) {
    Keys keys = {{"type", Schema::text()}, {"preset", Schema::text(), OPTIONAL}};
    for (Schema::Key key : type.entryKeys) {
        // A macro places its objects by offsets, which are never taken from the preset.
        if (place == Place::OFFSET && (key.name == "x" || key.name == "y"))
            key = {key.name, pixels()};
        keys.push_back(std::move(key));
    }
    return Schema::object(std::move(keys)).rule(referToPreset);
}

}  // namespace

const std::vector<ObjectType>& objectTypes() {
    return TYPES;
}

const ObjectType* findObjectType(const std::string& name) {
    const auto type = std::ranges::find(TYPES, name, &ObjectType::name);
    return type == TYPES.end() ? nullptr : &*type;
}

Schema entry(Place place) {
    std::map<std::string, Schema> forms;
    for (const ObjectType& type : TYPES)
        forms.emplace(type.name, entryOf(type, place));
    const Schema anchor = Schema::object({{"type", Schema::text()},
                                          {"macroId", Schema::text().refersTo("macro")},
                                          {"x", cellsAhead()},
                                          {"y", cells()}});
    return Schema::object({{"type", Schema::text()}})
        .open()
        .rule([forms = std::move(forms), anchor, place](const Json& entry, SchemaCheck& check) {
            const std::string& type = entry["type"].get_ref<const std::string&>();
            // Macros are expanded one deep: one inside a macro is no object.
            if (type == "macro" && place == Place::CELLS)
                return check.checkAs(anchor, entry);
            if (const auto form = forms.find(type); form != forms.end())
                return check.checkAs(form->second, entry);
            check.refer("object type", type, "type");
        });
}

Schema presets() {
    Keys keys;
    for (const ObjectType& type : TYPES) {
        Schema preset = Schema::object(type.presetKeys);
        if (type.presetRule)
            preset = preset.rule(type.presetRule);
        keys.push_back({type.name, Schema::mapOf(preset).declares(type.name + " preset"), OPTIONAL});
    }
    return Schema::object(std::move(keys)).declares("object type");
}

Schema macros() {
    return Schema::mapOf(Schema::object({{"objects", Schema::listOf(entry(Place::OFFSET)).nonEmpty()}}))
        .declares("macro");
}

Schema modules() {
    // A module's entries are judged when it is unpacked, and one that breaks the contract is left out. Its
    // name puts it in a pool; one of no pool would never be played.
    static constexpr std::string_view POOLS[] = {"start", "easy", "medium", "hard", "section"};
    return Schema::mapOf(levelForm(LevelKind::MODULE, Schema::any()))
        .nonEmpty()
        .declares("free-run module")
        .rule([](const Json& modules, SchemaCheck& check) {
            for (const auto& module : modules.items()) {
                const std::string& name = module.key();
                if (std::ranges::none_of(POOLS,
                                         [&](std::string_view pool) { return name.starts_with(pool); }))
                    check.failAt(name, "the name must begin with start, easy, medium, hard or section");
            }
        });
}

}  // namespace game::contract
