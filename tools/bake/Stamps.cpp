/*
 * Compares stamps with the files on disk, and keeps them as JSON between bakes.
 */
#include "bake/Stamps.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "bake/Files.h"

namespace bake {
namespace {

bool areUnchanged(const Sources::Digests& digests, const fs::path& folder) {
    return std::ranges::all_of(digests, [&](const auto& entry) {
        // A file that is gone or unreadable counts as changed. An empty set counts as unchanged,
        // so a job that made no outputs can still be fresh.
        std::optional<std::string> content = readFile(folder / entry.first);
        return content && digestOf(*content) == entry.second;
    });
}

}  // namespace

// The field names become the JSON keys, and reading throws when one is missing. After a new field
// is added, an older stamp file therefore loads as none.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Stamp, plan, sources, outputs)

bool Stamp::isFresh(std::uint64_t presentPlan, const fs::path& appDir) const {
    // The plan is compared first, which spares reading the files when it differs. Sources are
    // looked up by their recorded paths as they stand, outputs below the application folder.
    return plan == presentPlan && areUnchanged(sources, {}) && areUnchanged(outputs, appDir);
}

Stamps loadStamps(const fs::path& file) {
    try {
        return nlohmann::json::parse(readFile(file).value_or("{}")).get<Stamps>();
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

void saveStamps(const fs::path& file, const Stamps& stamps) {
    writeFile(file, nlohmann::json(stamps).dump(1));
}

}  // namespace bake
