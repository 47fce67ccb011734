/*
 * Reads content files whole and records a digest of each under its normalised path, so that
 * "a/../b.json" and "b.json" share one entry.
 */
#include "bake/source/Sources.h"

#include <nlohmann/json.hpp>

#include "bake/Files.h"
#include "bake/source/SourceError.h"
#include "engine/keyframes/Field.h"

using namespace engine;

namespace bake {

std::string Sources::read(const fs::path& file) {
    std::optional<std::string> content = readFile(file);
    if (!content)
        throw SourceError(file, "cannot be read");
    _digests[file.lexically_normal()] = digestOf(*content);
    return std::move(*content);
}

Json Sources::readJson(const fs::path& file) {
    // A SourceError from read is no DataError, so it passes through inFile unchanged.
    return inFile(file, [&] { return parseDescription(read(file)); });
}

}  // namespace bake
