#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Json.h"

namespace bake {

namespace fs = std::filesystem;

/// Reads the files of the content folder and remembers which, so that a job's inputs need no declaring.
class Sources {
public:
    using Digests = std::map<std::string, std::uint64_t>;

    explicit Sources(fs::path contentDir) : _contentDir(std::move(contentDir)) {}

    const fs::path& contentDir() const { return _contentDir; }

    /// Both throw SourceError.
    std::string read(const fs::path& file);
    engine::Json readJson(const fs::path& file);

    /// Of every file read so far, by path.
    const Digests& digests() const { return _digests; }

private:
    fs::path _contentDir;
    Digests _digests;
};

}  // namespace bake
