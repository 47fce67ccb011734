/*
 * Checks the baked files as the game would read them, and traces each breach back to a content
 * file. The parameters come first; only when they hold are the levels and then the free-run
 * modules checked against them. Breaches are collected and returned rather than thrown, so one
 * call reports as many as it can.
 */
#include "bake/PackageCheck.h"

#include <nlohmann/json.hpp>

#include "engine/runtime/Package.h"
#include "game/shared/contract/DataContract.h"

using namespace engine;

namespace bake {
namespace {

constexpr const char* PARAMS_FILE = "data/allParams.json";

/// The source that `bakeParams` took the value at `path` from.
fs::path sourceOf(const fs::path& contentDir, const std::string& path) {
    // Two steps are enough to find the file, so the rest of a long path is not split.
    // "params/common/a/b" gives "params", "common" and "a", and so params/common.json; "macro/a"
    // gives params/macro.json. A path that fits no case gives the params folder.
    std::vector<std::string> steps;
    for (std::size_t begin = 0; begin <= path.size() && steps.size() < 3;) {
        // Without another slash `find` gives npos, which is cut to the length; `begin` then passes
        // the end and the loop stops.
        const std::size_t end = std::min(path.find('/', begin), path.size());
        steps.push_back(path.substr(begin, end - begin));
        begin = end + 1;
    }
    if (steps.size() >= 2 && steps[0] == "params")
        return contentDir / "params" / (steps[1] + ".json");
    if (steps.size() >= 2 && (steps[0] == "presets" || steps[0] == "freerun"))
        return contentDir / steps[0] / (steps[1] + ".json");
    if (!steps.empty() && (steps[0] == "macro" || steps[0] == "tasks" || steps[0] == "boosters"))
        return contentDir / "params" / (steps[0] + ".json");
    return contentDir / "params";
}

}  // namespace

std::vector<std::string> checkPackage(const fs::path& contentDir, const fs::path& appDir) {
    // After a failed job this holds the job's last good outputs, if it had any, and they are
    // checked like the others.
    const Package package(appDir);
    std::vector<std::string> errors;
    if (!package.exists(PARAMS_FILE))
        return errors;  // the parameters could not be baked, which has its own error
    const Json params = parseJson(asText(package.read(PARAMS_FILE)));
    for (const SchemaBreach& breach : game::DataContract::checkParams(params, package))
        errors.push_back(sourceOf(contentDir, breach.path).string() + ": " + breach.text());
    if (!errors.empty())
        return errors;  // levels are read against parameters that hold
    for (const Package::Entry& entry : package.list("levels")) {
        if (entry.isFolder || !entry.name.ends_with(".json"))
            continue;
        // `bakeLevel` keeps the file name, so the entry's name also serves to name the source
        // below.
        const Json level = parseJson(asText(package.read("levels/" + entry.name)));
        for (const SchemaBreach& breach : game::DataContract::checkLevel(level, params, package))
            errors.push_back((contentDir / "levels" / entry.name).string() + ": " + breach.text());
    }
    // The game leaves out a module's entry that breaks the contract; the bake lets none through.
    for (const auto& [name, module] : params["freerun"].items()) {
        // The module is checked on its own, so its place in the parameters is put before the
        // breach: for "easy1" the error names freerun/easy1.json and begins its path with
        // "freerun/easy1/".
        const std::string path = "freerun/" + name;
        for (const SchemaBreach& breach :
             game::DataContract::checkLevel(module, params, package, game::LevelKind::MODULE))
            errors.push_back(sourceOf(contentDir, path).string() + ": " + path + "/" + breach.text());
    }
    return errors;
}

}  // namespace bake
