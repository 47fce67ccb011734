/*
 * Builds the schemas for the campaign's level list, the backgrounds and the free run, and a
 * separate rule that compares campaign tasks with the presets they name. Shape is declared first
 * and rules are hung on it for what a shape can't express: uniqueness, references between keys and
 * choices that depend on a value. The rules index required keys without testing for them, so they
 * rely on the shape having held. `campaign` looks at the level list alone, while `campaignTasks`
 * starts from the root because task presets and object presets lie outside that list.
 */
#include "game/core/LevelStatistic.h"
#include "game/shared/contract/Sections.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace game::contract {

using engine::Json;
using engine::Schema;
using engine::SchemaCheck;

namespace {

constexpr auto OPTIONAL = Schema::OPTIONAL;
constexpr const char* DEFAULT_BACKGROUND = "background";
// The preset that an object type's own name stands for, so `objectTaskNames` leaves this word out.
constexpr const char* DEFAULT_PRESET = "default";

// The order of the tests matters: indexing a const Json by a key it lacks is undefined, so
// `contains` has to come before `[]`. A value that is not an object has no keys at all, and a null
// counts as absent.
bool has(const Json& object, const std::string& key) {
    return object.is_object() && object.contains(key) && !object[key].is_null();
}

/// "type" and "value" hang on the preset's class, so they are checked against it by `campaignTasks`.
Schema task() {
    return Schema::object({
        {"id", Schema::text().nonEmpty()},
        {"icon", Schema::text().refersTo("task picture"), OPTIONAL},
        {"preset", Schema::text().refersTo("task")},
        {"type", Schema::text().nonEmpty(), OPTIONAL},
        {"value", Schema::integer().notNegative(), OPTIONAL},
        {"condition", Schema::text().oneOf({"all"}), OPTIONAL},
    });
}

/// A strip of one texture: top y in pixels of a 540-pixel stage, and pixels moved per pixel of camera.
Schema strip() {
    return Schema::object({
        {"texture", Schema::text().refersTo("run picture")},
        {"y", Schema::number()},
        {"speedMult", Schema::number().notNegative()},
    });
}

Schema speedOnly() {
    return Schema::object({{"speedMult", Schema::number().notNegative()}});
}

// A tile carries no speedMult of its own; the wall has one for the whole queue.
Schema tile() {
    return Schema::object({{"texture", Schema::text().refersTo("run picture")}, {"y", Schema::number()}});
}

Schema kind() {
    return Schema::text().oneOf({"BackgroundAir", "BackgroundTunnel"});
}

Schema air() {
    return Schema::object({
        {"type", kind()},
        {"back", strip()},
        {"middle", strip()},
        {"decoration", speedOnly()},
        {"first", strip()},
        {"floor", strip()},
    });
}

/// The wall is built from the tiles that its queue names, which are further entries of the same
/// descriptor; an entry that the queue does not name is never drawn.
Schema tunnel() {
    // Has to list the same keys as the object below: a fixed key left out here would be taken for
    // a tile by the second loop of the rule. Being static, it can be used in the lambda without a
    // capture.
    static const std::set<std::string> OWN_KEYS = {"type", "wall", "floor"};
    return Schema::object(
               {
                   {"type", kind()},
                   {"wall", Schema::object({{"speedMult", Schema::number().notNegative()},
                                            {"tileQueue", Schema::listOf(Schema::text()).nonEmpty()}})},
                   {"floor", strip()},
               })
        .open()
        .rule([](const Json& descriptor, SchemaCheck& check) {
            // The object is open so that tile entries get past the key check, which leaves it to
            // this rule to refuse unknown keys. The first loop goes from queue to entries, the
            // second from entries to queue.
            const Json& queue = descriptor["wall"]["tileQueue"];
            for (std::size_t index = 0; index < queue.size(); ++index) {
                const std::string& name = queue[index].get_ref<const std::string&>();
                // "floor" is not refused here although it is one of OWN_KEYS: its strip has the
                // texture and y of a tile. The second loop then skips it, as the strip schema
                // covers it.
                if (name == "type" || name == "wall" || !has(descriptor, name))
                    check.failAt(fmt::format("wall/tileQueue/{}", index),
                                 fmt::format("\"{}\" is not a tile of this background", name));
            }
            for (const auto& [key, value] : descriptor.items()) {
                if (OWN_KEYS.contains(key))
                    continue;
                // The key is wrapped in Json to be compared with the queue's elements. A tile may
                // stand in the queue several times; its entry is still checked once, since this
                // loop runs over the entries.
                if (std::ranges::find(queue, Json(key)) == queue.end())
                    check.failAt(key, "is not a known key, nor a tile of wall/tileQueue");
                else
                    check.checkAs(tile(), value, key);
            }
        });
}

Schema background() {
    // Works in two steps: the open object settles only "type", then the rule checks the whole
    // descriptor again with the schema of that type. Whatever is not "BackgroundAir" is treated as
    // a tunnel, which holds while `kind` admits just two names; a third needs its own branch here.
    return Schema::object({{"type", kind()}}).open().rule([](const Json& descriptor, SchemaCheck& check) {
        check.checkAs(descriptor["type"] == "BackgroundAir" ? air() : tunnel(), descriptor);
    });
}

/// The task names that objects count under: a preset's name, or the object's type for its default preset.
std::set<std::string> objectTaskNames(const Json& presets) {
    // For example, {"crate": {"default": {}, "gold": {}}} gives "crate" and "gold". A type whose
    // value is not an object still adds its own name.
    std::set<std::string> names;
    for (const auto& [type, byName] : presets.items()) {
        names.insert(type);
        if (byName.is_object())
            for (const auto& [name, preset] : byName.items())
                if (name != DEFAULT_PRESET)
                    names.insert(name);
    }
    return names;
}

/// What a task with that statistic action may count; empty for the objects' task names.
std::vector<std::string> typesOf(const std::string& action) {
    // An action without a branch here gives an empty list, which makes `checkTask` look the type
    // up among the objects' names. An action that counts something else therefore needs its own
    // branch.
    if (action == LevelStatistic::HERO)
        return {std::begin(LevelStatistic::HERO_TYPES), std::end(LevelStatistic::HERO_TYPES)};
    if (action == LevelStatistic::COLLECT)
        return {"boosters"};
    if (action == LevelStatistic::FREERUN)
        return {"scores"};
    return {};
}

/// `place` is the task's key path from the root.
void checkTask(const Json& task, const std::string& place, const Json& presets, const Json& objectPresets,
               SchemaCheck& check) {
    const std::string& presetName = task["preset"].get_ref<const std::string&>();
    if (!has(presets, presetName))
        return;  // refused by its reference
    const Json& preset = presets[presetName];
    const auto notRead = [&](const char* key) {
        if (has(task, key))
            check.failAt(place + "/" + key,
                         fmt::format("is not read by a task of the preset \"{}\"", presetName));
    };
    const auto needed = [&](const char* key) {
        if (!has(task, key))
            check.failAt(place + "/" + key,
                         fmt::format("is missing, which a task of the preset \"{}\" needs", presetName));
    };
    // For a class other than "Countable" the task's type and value are refused, its condition is
    // allowed, and nothing below applies.
    if (preset["class"] != "Countable") {
        notRead("type");
        notRead("value");
        return;
    }
    notRead("condition");
    needed("type");
    // This is the preset's condition, not the task's. With "all" there is no number to reach, so a
    // task with "value": 5 is refused; with "less" or no condition the value is required.
    if (has(preset, "condition") && preset["condition"] == "all")
        notRead("value");
    else
        needed("value");
    // Both gaps are reported elsewhere, the type just above and the action by the rule in `tasks`,
    // so stopping here avoids a second message and an unchecked lookup.
    if (!has(task, "type") || !has(preset, "action"))
        return;
    const std::string& type = task["type"].get_ref<const std::string&>();
    const std::string& action = preset["action"].get_ref<const std::string&>();
    if (const std::vector<std::string> types = typesOf(action); !types.empty()) {
        if (std::ranges::find(types, type) == types.end())
            check.failAt(place + "/type", fmt::format("must be one of {} for the action \"{}\", not \"{}\"",
                                                      fmt::join(types, ", "), action, type));
    } else if (!objectTaskNames(objectPresets).contains(type)) {
        check.failAt(place + "/type", fmt::format("\"{}\" is the task name of no object", type));
    }
}

}  // namespace

Schema campaign() {
    // Each level has exactly three tasks. A "level" of "forest" refers to the level file
    // "levels/forest.json".
    return Schema::listOf(Schema::object({
                                             {"name", Schema::text(), OPTIONAL},
                                             {"level", Schema::text().nonEmpty()},
                                             {"tasks", Schema::listOf(task()).sized(3, 3)},
                                             {"starsrequired", Schema::integer().notNegative(), OPTIONAL},
                                         })
                              .rule([](const Json& level, SchemaCheck& check) {
                                  // Named by the base name of its file.
                                  check.refer("level file",
                                              "levels/" + level["level"].get<std::string>() + ".json",
                                              "level");
                              }))
        .nonEmpty()
        .rule([](const Json& levels, SchemaCheck& check) {
            // Levels are found by their file, and the profile keeps a task by its id.
            std::set<std::string> files;
            // Declared outside the loop, so an id has to be unique across the whole campaign and
            // not just within its level.
            std::set<std::string> ids;
            for (std::size_t index = 0; index < levels.size(); ++index) {
                // `insert` returns false in `second` for a name already in the set, so the later
                // entry gets the message: if levels 0 and 2 share a file, it is placed at
                // "2/level".
                if (const std::string& file = levels[index]["level"].get_ref<const std::string&>();
                    !files.insert(file).second)
                    check.failAt(fmt::format("{}/level", index),
                                 fmt::format("\"{}\" is in the campaign twice", file));
                const Json& tasks = levels[index]["tasks"];
                for (std::size_t place = 0; place < tasks.size(); ++place)
                    if (const std::string& id = tasks[place]["id"].get_ref<const std::string&>();
                        !ids.insert(id).second)
                        check.failAt(fmt::format("{}/tasks/{}/id", index, place),
                                     fmt::format("\"{}\" is the id of another task", id));
            }
        });
}

Schema::Rule campaignTasks() {
    return [](const Json& root, SchemaCheck& check) {
        const Json& levels = root["params"]["campaign"];
        for (std::size_t index = 0; index < levels.size(); ++index) {
            const Json& tasks = levels[index]["tasks"];
            // Mind the names: the root's "tasks" are the task presets, and the root's "presets"
            // are the object presets. The path is written out from the root because this rule is
            // handed the root, unlike those inside `campaign`, whose paths start at their own
            // value.
            for (std::size_t place = 0; place < tasks.size(); ++place)
                checkTask(tasks[place], fmt::format("params/campaign/{}/tasks/{}", index, place),
                          root["tasks"], root["presets"], check);
        }
    };
}

Schema backgrounds() {
    // The free run begins with the default background, and so does a level that names none.
    return Schema::mapOf(background())
        .declares("background")
        .rule([](const Json& backgrounds, SchemaCheck& check) {
            // The other names in the map are free; this one has to exist and not be null.
            if (!has(backgrounds, DEFAULT_BACKGROUND))
                check.failAt(DEFAULT_BACKGROUND, "is missing");
        });
}

Schema freeRun() {
    return Schema::object({
        {"unlock", Schema::integer().notNegative()},
        {"structure",
         Schema::object({
             {"start", Schema::integer().notNegative(), OPTIONAL},
             {"easy", Schema::integer().notNegative(), OPTIONAL},
             {"medium", Schema::integer().notNegative(), OPTIONAL},
             {"hard", Schema::integer().notNegative(), OPTIONAL},
             // Module counts after the start module, which is 0; the last two set the period after them.
             {"section",
              Schema::listOf(Schema::integer().atLeast(1)).rule([](const Json& counts, SchemaCheck& check) {
                  // Starts at 1 because each count is compared with its predecessor, so an empty
                  // list or a single count passes. [3, 6, 10] is accepted, while [3, 6, 6] fails
                  // at index 2, since equal counts are refused too.
                  for (std::size_t index = 1; index < counts.size(); ++index)
                      if (counts[index].get<double>() <= counts[index - 1].get<double>())
                          check.failAt(
                              std::to_string(index),
                              fmt::format("must be above the count before it, {}", counts[index - 1].dump()));
              }),
              OPTIONAL},
         }),
         OPTIONAL},
    });
}

}  // namespace game::contract
