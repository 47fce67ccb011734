/*
 * Turns a descriptor into a level object by looking up its "type" in a table. The matching row
 * tells which keys the descriptor and the preset must have, which function creates the object and
 * how it gets its name. build() checks the keys and the view before it calls that function, so
 * creators can read their required keys directly. A failure ends in null for that one object, and
 * exceptions are caught and logged here.
 */
#include "game/level_objects/ObjectFactory.h"

#include "engine/runtime/Singletons.h"
#include "game/level_objects/Acceleration.h"
#include "game/level_objects/BackgroundObject.h"
#include "game/level_objects/Bird.h"
#include "game/level_objects/Box.h"
#include "game/level_objects/Button.h"
#include "game/level_objects/Coins.h"
#include "game/level_objects/Common.h"
#include "game/level_objects/Exit.h"
#include "game/level_objects/FallenCoins.h"
#include "game/level_objects/Lantern.h"
#include "game/level_objects/MeteorTrap.h"
#include "game/level_objects/MovingTrap.h"
#include "game/level_objects/Rabbit.h"
#include "game/level_objects/Rocket.h"
#include "game/level_objects/Section.h"
#include "game/level_objects/Shooter.h"
#include "game/level_objects/StartTower.h"
#include "game/level_objects/StaticPlatform.h"
#include "game/level_objects/Trap.h"
#include "game/level_objects/Tutorial.h"
#include "game/level_objects/hintTrip.h"

namespace game {

using namespace engine;

namespace {

constexpr Logger logger{"ObjectFactory"};

// `ById` takes the descriptor's "id" if there is one; `Counted` ignores it and always draws a
// number.
enum class Naming { Counted, ById };

// One row of the table. A new kind of object needs a row here, with every key that its creator
// reads without a default.
struct ObjectType {
    std::string_view key;
    // A plain function pointer, so a creator must be a static function with exactly this
    // signature. It may return null, which createObject() passes on.
    std::shared_ptr<PhysicsObject> (*create)(const ObjectSource&);
    Common::Keys descriptorKeys;
    Common::Keys presetKeys;
    // Rows that leave this out are counted.
    Naming naming = Naming::Counted;
};

// clang-format off
const ObjectType TYPES[] = {
    {"coin",                 Coins::createCoins,             {"x", "y"},           {"xOffset", "view"}},
    {"fallen_coin",          FallenCoins::create,            {"x", "y"},           {}},
    {"lantern",              Lantern::create,                {"x", "y"},           {"view"}, Naming::ById},
    {"accelerating_section", Acceleration::create,           {"x"},                {}},
    {"platform",             StaticPlatform::createPlatform, {"x", "y", "width"},  {}},
    {"section",              Section::create,                {"x", "y"},           {}},
    {"background_objects",   BackgroundObject::create,       {"x", "y"},           {}},
    {"exit",                 Exit::create,                   {"x", "y"},           {"y", "width", "height"}},
    {"towerstart",           StartTower::create,             {"x", "y"},           {"y", "width", "height"}},
    {"tutorial",             Tutorial::create,               {"x", "y"},           {"view", "type"}},
    {"comboText",            hintTrip::create,               {"x", "y"},           {"view", "type"}},
    {"button",               Button::create,                 {"x", "y", "action"}, {"width", "height", "view"}},
    {"trap",                 Trap::createElectroTrap,        {"x", "y"},           {"view"}, Naming::ById},
    {"trap_fixed",           Trap::createTrap,               {"x", "y"},           {"view"}, Naming::ById},
    {"mtrap",                MovingTrap::create,             {"x", "y"},
        {"view", "minWidth", "minHeight", "time", "delay", "mirror"}},
    {"trap_meteor",          MeteorTrap::create,             {"x", "y"},
        {"view", "damage", "distanceActivate", "activateTime"}},
    {"box",                  Box::create,                    {"x", "y"},           {}},
    {"birds",                Bird::create,                   {"x", "y"},
        {"view", "damage", "distanceActivate", "activateTime"}},
    {"rabbit",               Rabbit::create,                 {"x", "y"},
        {"delay", "accelerationX", "accelerationY", "maxSpeedX", "maxSpeedY"}},
    {"rocket",               Rocket::create,                 {"x", "y"},
        {"bulletWidth", "bulletHeight", "bulletSpeed", "damage"}},
    {"shooter",              Shooter::create,                {"x", "y"},
        {"view", "shootX", "shootY", "bulletWidth", "bulletHeight", "fireRate", "bulletSpeed", "destroyable",
         "bulletDestroyable", "damage", "collisionDamage"}},
};
// clang-format on

struct ObjectIds {
    // Shared by all calls through Singletons. It moves on only when a number is drawn, so objects
    // named by their "id" leave no gaps.
    std::uint64_t lastObjectId = 1;
};

std::shared_ptr<PhysicsObject> build(const ObjectType& type, const Descriptor& descriptor) {
    const Record entry = descriptor.record();
    // Comes first, as the preset and the position below are read from keys that this has checked.
    if (!Common::checkRequiredParamsAndPreset(entry, logger, type.descriptorKeys, type.presetKeys))
        return nullptr;
    const Record preset = Common::getPreset(entry, logger);
    // Asked of every type, also of those whose row lists no "view", such as "box" or "rocket".
    if (!preset.has("view")) {
        logger.error("Preset is missing view field");
        return nullptr;
    }
    // An empty record has no "id", and that is how a counted type gets a number. With the id "a7",
    // a lantern is named "a7", while a box gets the next number, "1" if it is the first. The name
    // is settled before the creator runs, so a number is spent even if the creator then returns
    // null.
    return type.create({descriptor, preset, Common::getPosSizeObj(entry, preset),
                        ObjectFactory::getNewObjectId(type.naming == Naming::ById ? entry : Record()),
                        Common::getTaskName(entry)});
}

}  // namespace

std::shared_ptr<PhysicsObject> ObjectFactory::createObject(const Descriptor& descriptor) {
    const Record entry = descriptor.record();
    // Only a warning, whereas an unknown type is logged as an error; both give null.
    if (!entry.has("type")) {
        logger.warn("ObjectFactory: missing 'type' property in object params");
        return nullptr;
    }
    const std::string key = entry["type"].toText();
    // Compares the whole key, case included, and takes the first match, so a second row with the
    // same key would never be reached.
    const auto* type =
        std::find_if(std::begin(TYPES), std::end(TYPES), [&](const ObjectType& t) { return t.key == key; });
    if (type == std::end(TYPES)) {
        logger.error("Unsupported object type {0}", key);
        return nullptr;
    }
    // Covers the key checks, the preset and the creator, so one bad entry costs only its own
    // object and the caller can go on with the next.
    try {
        return build(*type, descriptor);
    } catch (const std::exception& error) {
        logger.error("Failed to create the object {0}: {1}", entry.toText(), error.what());
        return nullptr;
    }
}

// Hands out the requirements without the creators, so that descriptors can be compared with the
// same table that build() uses.
std::vector<ObjectFactory::TypeKeys> ObjectFactory::types() {
    std::vector<TypeKeys> types;
    for (const ObjectType& type : TYPES)
        types.push_back({type.key, type.descriptorKeys, type.presetKeys});
    return types;
}

std::string ObjectFactory::getNewObjectId(Record descriptor) {
    // The id is used as it stands and isn't compared with names given before, so an "id" of "3"
    // can coincide with a counted name.
    return descriptor.has("id") ? descriptor["id"].toText()
                                : std::to_string(Singletons::get<ObjectIds>().lastObjectId++);
}

}  // namespace game
