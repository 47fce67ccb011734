/*
 * Builds the schemas for parameters, levels and entries once each, and checks documents against
 * them. References are looked up first in the parameters and then in the package, through a lookup
 * passed to each check. For a level, each breach is sorted by its path: one inside an entry of
 * "objects" marks that entry as left out, and the rest count against the whole level. The search
 * for an exit comes last, since it needs the set of entries left out.
 */
#include "game/shared/contract/DataContract.h"

#include "game/shared/contract/PackageNames.h"
#include "game/shared/contract/Sections.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <optional>

namespace game {

using namespace engine;

namespace {

/// The index in "objects" of the entry that a breach of a level lies in.
std::optional<std::size_t> entryOf(const SchemaBreach& breach) {
    static constexpr std::string_view OBJECTS = "objects/";
    const std::string_view path = breach.path;
    if (!path.starts_with(OBJECTS))
        return std::nullopt;
    const char* digits = path.data() + OBJECTS.size();
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(digits, path.data() + path.size(), index);
    // The number must fill its whole path segment: "objects/12/x" gives 12, while "objects/12a",
    // "objects/" and an index too large for size_t give nothing, so such a breach counts against
    // the level.
    if (error != std::errc() || end == digits || (end != path.data() + path.size() && *end != '/'))
        return std::nullopt;
    return index;
}

/// The booster bar runs down for a lifetime less the end animation's `blinkProportion`, so every lifetime
/// must be the longer.
void outlastTheirEnd(const Json& params, SchemaCheck& check) {
    const double blink = params["params"]["common"]["blinkProportion"].get<double>();
    for (const auto& [type, booster] : params["boosters"].items()) {
        if (!booster.contains("lifetime"))
            continue;
        // Equality fails too: with a blinkProportion of 2, a lifetime of 2 is a breach and 2.5
        // holds.
        for (const auto& [grade, lifetime] : booster["lifetime"].items())
            if (lifetime["value"].get<double>() <= blink)
                check.failAt(fmt::format("boosters/{}/lifetime/{}/value", type, grade),
                             fmt::format("must be above blinkProportion, {}, not {}", blink,
                                         lifetime["value"].dump()));
    }
}

}  // namespace

const Schema& DataContract::params() {
    using namespace contract;
    static const Schema sections = Schema::object({
        {"params", Schema::object({{"common", common()},
                                   {"campaign", campaign()},
                                   {"backgrounds", backgrounds()},
                                   {"freerun", freeRun()}})},
        {"presets", presets()},
        {"macro", macros()},
        {"tasks", tasks()},
        {"boosters", boosters()},
        {"freerun", modules()},
    });
    // These rules sit on the whole document because the lifetime rule compares two sections,
    // "params" and "boosters".
    static const Schema schema = sections.rule(campaignTasks()).rule(outlastTheirEnd);
    return schema;
}

const Schema& DataContract::level(LevelKind kind) {
    static const Schema campaign = contract::level(LevelKind::CAMPAIGN);
    static const Schema module = contract::level(LevelKind::MODULE);
    return kind == LevelKind::CAMPAIGN ? campaign : module;
}

const Schema& DataContract::object() {
    static const Schema schema = contract::object();
    return schema;
}

std::vector<SchemaBreach> DataContract::checkParams(const Json& params, const Package& package) {
    PackageNames names(package);
    // A section whose own schema does not yet declare its names still answers for them.
    const NameLookup lookup = [&](const std::string& kind, const std::string& name) {
        return declares(params, kind, name) || names.has(kind, name);
    };
    // The argument `params` hides the method of the same name, so the call must name the class.
    return DataContract::params().check(params, lookup);
}

std::vector<SchemaBreach> DataContract::checkLevel(const Json& level, const Json& params,
                                                   const Package& package, LevelKind kind) {
    LevelVerdict verdict = judgeLevel(level, params, package, kind);
    std::vector<SchemaBreach> breaches = std::move(verdict.ofEntries);
    // Breaches of entries come first, so the list need not follow the order of the check.
    breaches.insert(breaches.end(), verdict.ofLevel.begin(), verdict.ofLevel.end());
    return breaches;
}

DataContract::LevelVerdict DataContract::judgeLevel(const Json& level, const Json& params,
                                                    const Package& package, LevelKind kind) {
    PackageNames names(package);
    const NameLookup lookup = [&](const std::string& kind, const std::string& name) {
        return declares(params, kind, name) || names.has(kind, name);
    };
    LevelVerdict verdict;
    for (SchemaBreach& breach : DataContract::level(kind).check(level, lookup)) {
        if (const auto entry = entryOf(breach)) {
            // An entry with several breaches is one index in the set, though each breach is kept
            // in the list.
            verdict.leftOut.insert(*entry);
            verdict.ofEntries.push_back(std::move(breach));
        } else {
            verdict.ofLevel.push_back(std::move(breach));
        }
    }
    // The exit search reads "objects" and the entries kept without testing their form, so it runs
    // only once the level has no other breach. Its result goes straight to `ofLevel`: even a path
    // such as "objects/3" then refuses the level instead of leaving out entry 3.
    if (kind == LevelKind::CAMPAIGN && verdict.ofLevel.empty())
        verdict.ofLevel = contract::exitBreaches(level, params, verdict.leftOut);
    return verdict;
}

bool DataContract::declares(const Json& params, const std::string& kind, const std::string& name) {
    static constexpr std::string_view PRESET = " preset";
    const auto holds = [&](const Json::json_pointer& table) {
        // A missing table or one that is no object declares nothing, and testing first keeps `at`
        // from throwing.
        return params.contains(table) && params.at(table).is_object() && params.at(table).contains(name);
    };
    if (kind == "object type")
        return holds(Json::json_pointer("/presets"));
    if (kind == "macro")
        return holds(Json::json_pointer("/macro"));
    if (kind == "background")
        return holds(Json::json_pointer("/params/backgrounds"));
    if (kind == "booster")
        return holds(Json::json_pointer("/boosters"));
    if (kind.ends_with(PRESET)) {
        const std::string type = kind.substr(0, kind.size() - PRESET.size());
        // "trap preset" is looked up in "/presets/trap". In a JSON pointer "/" would step into a
        // deeper table and a stray "~" would throw, so a type holding either is undeclared.
        return type.find_first_of("/~") == std::string::npos && holds(Json::json_pointer("/presets/" + type));
    }
    // Other kinds, such as "animation file", are left to the package's names by the lookups above.
    return false;
}

}  // namespace game
