#include "game/shared/contract/DataContract.h"

#include "game/shared/contract/PackageNames.h"
#include "game/shared/contract/Sections.h"

#include <nlohmann/json.hpp>

namespace game {

using namespace engine;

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
    static const Schema schema = sections.rule(campaignTasks());
    return schema;
}

const Schema& DataContract::level() {
    static const Schema schema = contract::level();
    return schema;
}

const Schema& DataContract::object() {
    static const Schema schema = contract::object();
    return schema;
}

std::vector<SchemaBreach> DataContract::checkParams(const Json& params, const Package& package) {
    PackageNames names(package);
    return DataContract::params().check(params, names.lookup());
}

std::vector<SchemaBreach> DataContract::checkLevel(const Json& level, const Json& params,
                                                   const Package& package) {
    PackageNames names(package);
    const NameLookup lookup = [&](const std::string& kind, const std::string& name) {
        return declares(params, kind, name) || names.has(kind, name);
    };
    return DataContract::level().check(level, lookup);
}

bool DataContract::declares(const Json& params, const std::string& kind, const std::string& name) {
    static constexpr std::string_view PRESET = " preset";
    const auto holds = [&](const Json::json_pointer& table) {
        return params.contains(table) && params.at(table).is_object() && params.at(table).contains(name);
    };
    if (kind == "object type")
        return holds(Json::json_pointer("/presets"));
    if (kind == "macro")
        return holds(Json::json_pointer("/macro"));
    if (kind == "background")
        return holds(Json::json_pointer("/params/backgrounds"));
    if (kind.ends_with(PRESET)) {
        const std::string type = kind.substr(0, kind.size() - PRESET.size());
        return type.find_first_of("/~") == std::string::npos && holds(Json::json_pointer("/presets/" + type));
    }
    return false;
}

}  // namespace game
