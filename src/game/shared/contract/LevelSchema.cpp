#include "game/shared/contract/ObjectTypes.h"
#include "game/shared/contract/Sections.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace game::contract {

using engine::Json;
using engine::Schema;
using engine::SchemaBreach;

namespace {

constexpr double CELL = 60;  // pixels

Schema levelParams() {
    return Schema::object({
        // the hero's start, in cells above the bottom of the stage
        {"startY", Schema::number().notNegative().atMost(MOST_CELLS), Schema::OPTIONAL},
        {"heroSpeedMult", Schema::number().positive(), Schema::OPTIONAL},
    });
}

/// Any value but null would make a section, so only one says so.
Schema sectionMark() {
    return Schema::flag().rule([](const Json& mark, engine::SchemaCheck& check) {
        if (!mark.get<bool>())
            check.fail("must be true, or left out of a module that is no section");
    });
}

struct Exit {
    std::size_t index;
    double x;
    double top;     ///< in cells above the bottom of the stage
    double bottom;  ///< likewise
};

/// Why the hero cannot reach the exit, or nothing.
std::string outside(const Exit& exit, double start) {
    if (exit.x <= start)
        return fmt::format("lies outside the level: its \"x\" {} is not ahead of the start at {}", exit.x,
                           start);
    // Only an exit that bars the whole height is sure to be met: the hero jumps over a lower one, or runs
    // under a higher one, and then runs on for ever.
    if (exit.bottom > FLOOR_CELLS || exit.top < LEAST_STAGE_CELLS)
        return fmt::format("lies outside the level: it reaches from {} to {} cells above the bottom of the "
                           "stage, and must bar the whole height where the hero runs, from {} to {}",
                           exit.bottom, exit.top, FLOOR_CELLS, LEAST_STAGE_CELLS);
    return {};
}

}  // namespace

Schema object() {
    return entry(Place::CELLS);
}

Schema levelForm(LevelKind kind, Schema entries) {
    std::vector<Schema::Key> keys = {{"objects", Schema::listOf(std::move(entries))},
                                     {"params", levelParams(), Schema::OPTIONAL}};
    if (kind == LevelKind::CAMPAIGN) {
        keys.push_back({"background", Schema::text().refersTo("background"), Schema::OPTIONAL});
        keys.push_back({"buy4energy", Schema::flag(), Schema::OPTIONAL});
    } else {
        // A module takes its background from the course, and never offers the fourth energy.
        keys.push_back({"section", sectionMark(), Schema::OPTIONAL});
    }
    return Schema::object(std::move(keys));
}

Schema level(LevelKind kind) {
    return levelForm(kind, entry(Place::CELLS));
}

std::vector<SchemaBreach> exitBreaches(const Json& level, const Json& params,
                                       const std::set<std::size_t>& leftOut) {
    const Json& objects = level["objects"];
    bool named = false;
    double start = 0;
    std::vector<Exit> exits;
    for (std::size_t index = 0; index < objects.size(); ++index) {
        const Json& entry = objects[index];
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
            continue;
        const std::string& type = entry["type"].get_ref<const std::string&>();
        named = named || type == "exit";
        if (leftOut.contains(index))
            continue;
        // The start tower holds the hero where it stands.
        if (type == "towerstart")
            start = std::max(start, entry["x"].get<double>());
        if (type != "exit")
            continue;
        const Json& preset = params["presets"]["exit"][entry.value("preset", "default")];
        const double height =
            entry.contains("height") ? entry["height"].get<double>() : preset["height"].get<double>();
        const double top = entry["y"].get<double>();
        exits.push_back({index, entry["x"].get<double>(), top, top - height / CELL});
    }
    if (exits.empty())
        return {{"objects", named ? "has no \"exit\" that can be placed, so the level could not be won"
                                  : "has no \"exit\", so the level could not be won"}};
    for (const Exit& exit : exits)
        if (outside(exit, start).empty())
            return {};
    return {{"objects/" + std::to_string(exits.front().index), outside(exits.front(), start)}};
}

}  // namespace game::contract
