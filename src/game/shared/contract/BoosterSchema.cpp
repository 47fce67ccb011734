#include "game/core/LevelStatistic.h"
#include "game/shared/contract/Sections.h"

#include <nlohmann/json.hpp>

#include <charconv>

#include <fmt/format.h>

namespace game::contract {

using engine::Json;
using engine::Schema;
using engine::SchemaCheck;

namespace {

constexpr auto OPTIONAL = Schema::OPTIONAL;

/// Null counts as absent, as everywhere in the contract.
bool has(const Json& object, const char* key) {
    return object.contains(key) && !object[key].is_null();
}

/// A grade as the shop and the profile write it: "1", "2", ...; 0 for any other text.
int gradeOf(const std::string& key) {
    int grade = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), grade);
    const bool whole =
        !key.empty() && key.front() != '0' && error == std::errc() && end == key.data() + key.size();
    return whole ? grade : 0;
}

/// Grade → lifetime in seconds and the nuts that buying that grade costs. The grades run from 1 without a
/// gap, since the shop offers the one after the player's; grade 1 is every player's, so it has no price;
/// and a grade that is bought lasts longer than the one before it.
Schema lifetime() {
    return Schema::mapOf(Schema::object({
                             {"value", Schema::number().positive()},
                             {"price", Schema::integer().positive(), OPTIONAL},
                         }))
        .nonEmpty()
        .rule([](const Json& grades, SchemaCheck& check) {
            const auto count = static_cast<int>(grades.size());
            for (const auto& [key, grade] : grades.items()) {
                const int number = gradeOf(key);
                if (number < 1 || number > count) {
                    check.failAt(key, fmt::format("is not a grade from 1 to {}, one for each entry", count));
                    return;
                }
                if (number == 1 && has(grade, "price"))
                    check.failAt(key + "/price", "is not read: grade 1 is every player's");
                if (number > 1 && !has(grade, "price"))
                    check.failAt(key + "/price", "is missing");
            }
            for (int number = 2; number <= count; ++number) {
                const double before = grades[std::to_string(number - 1)]["value"].get<double>();
                if (grades[std::to_string(number)]["value"].get<double>() <= before)
                    check.failAt(
                        std::to_string(number) + "/value",
                        fmt::format("must be above the lifetime of grade {}, {}", number - 1, before));
            }
        });
}

Schema heroAnimation() {
    return Schema::text().nonEmpty();
}

/// A timed booster: what every one has, and the tuning of its own kind.
Schema timed(std::vector<Schema::Key> tuning) {
    std::vector<Schema::Key> keys = {
        {"name", Schema::text(), OPTIONAL},
        {"descr", Schema::text(), OPTIONAL},
        {"UIicon", Schema::text().refersTo("menu picture"), OPTIONAL},
        {"activateSWF", Schema::text().refersTo("run picture"), OPTIONAL},
        {"lifetime", lifetime()},
    };
    keys.insert(keys.end(), std::make_move_iterator(tuning.begin()), std::make_move_iterator(tuning.end()));
    return Schema::object(std::move(keys));
}

std::vector<Schema::Key> withAnimations(std::vector<Schema::Key> tuning) {
    tuning.push_back({"walk", heroAnimation()});
    tuning.push_back({"jump", heroAnimation()});
    return tuning;
}

Schema nitro() {
    return timed(withAnimations({
                     {"nitroStep", Schema::number().positive()},
                     {"nitroSpeed", speed()},
                     {"nitroCamOffsetMax", Schema::number().notNegative()},
                     {"nitroCamStep", Schema::number().positive()},
                     {"nitroAnim", heroAnimation()},
                     {"invisibility", Schema::number().notNegative()},
                 }))
        .rule([](const Json& nitro, SchemaCheck& check) {
            // The camera comes back after the dash, over the time between the two.
            const double dash = nitro["nitroStep"].get<double>();
            if (nitro["nitroCamStep"].get<double>() <= dash)
                check.failAt("nitroCamStep", fmt::format("must be above nitroStep, {}", dash));
        });
}

/// A free-run start booster, bought into stock and spent.
Schema startBooster() {
    return Schema::object({
        {"name", Schema::text(), OPTIONAL},
        {"descr", Schema::text(), OPTIONAL},
        {"box_descr", Schema::text(), OPTIONAL},
        {"UIicon", Schema::text().refersTo("menu picture"), OPTIONAL},
        {"countable", Schema::text().oneOf({"yes"})},
        {"price", Schema::integer().positive()},
    });
}

std::vector<std::string> statisticActions() {
    return {std::begin(LevelStatistic::ACTIONS), std::end(LevelStatistic::ACTIONS)};
}

}  // namespace

const std::vector<std::string>& taskClasses() {
    static const std::vector<std::string> names = {"Countable", "BoosterTask"};
    return names;
}

Schema boosters() {
    // The timed boosters that a catalogue lacks are simply not offered; a booster box that names one is
    // refused by its preset.
    return Schema::object({
                              {"magnet",
                               timed(withAnimations({{"coinsSpeed", Schema::number().positive()},
                                                     {"xArea", Schema::number().positive()}})),
                               OPTIONAL},
                              {"shield", timed({}), OPTIONAL},
                              {"nitro", nitro(), OPTIONAL},
                              {"plane",
                               timed(withAnimations({{"planeAnimOpen", heroAnimation()},
                                                     {"planeAnimIdle", heroAnimation()},
                                                     {"planeAnimClose", heroAnimation()},
                                                     {"planeSpeed", speed()}})),
                               OPTIONAL},
                              {"gatling",
                               timed({{"fireRate", Schema::number().positive()},
                                      {"maxBullets", Schema::integer().atLeast(1)}}),
                               OPTIONAL},
                              {"double_gear", timed({}), OPTIONAL},
                              {"jetpack",
                               timed(withAnimations({{"planeSpeed", speed()},
                                                     {"jetTime", Schema::number().positive()},
                                                     {"jetDownSpeed", speed()}})),
                               OPTIONAL},
                              {"heatstart", startBooster()},
                              {"multiscore", startBooster()},
                          })
        .declares("booster");
}

Schema tasks() {
    return Schema::mapOf(Schema::object({
                                            {"class", Schema::text().oneOf(taskClasses())},
                                            {"action", Schema::text().oneOf(statisticActions()), OPTIONAL},
                                            {"condition", Schema::text().oneOf({"all", "less"}), OPTIONAL},
                                        })
                             .rule([](const Json& preset, SchemaCheck& check) {
                                 // A booster task counts boosters, and its own record says whether all.
                                 const bool counts = preset["class"] == "Countable";
                                 if (counts && !has(preset, "action"))
                                     check.failAt("action", "is missing");
                                 for (const char* key : {"action", "condition"})
                                     if (!counts && has(preset, key))
                                         check.failAt(key, "is not read by a " +
                                                               preset["class"].get<std::string>());
                             }))
        .declares("task");
}

}  // namespace game::contract
