#pragma once

#include "bake/source/Sources.h"

namespace bake {

/// What went into a job when it last ran, and what came out.
struct Stamp {
    /// Whether the job would do the same again, and its outputs are still as it left them.
    bool isFresh(std::uint64_t presentPlan, const fs::path& appDir) const;

    /// Of the job's code and the names of its files.
    std::uint64_t plan = 0;
    Sources::Digests sources;
    /// By path within the application folder.
    Sources::Digests outputs;
};

/// By the path of the job's source.
using Stamps = std::map<std::string, Stamp>;

/// None when the file is missing or damaged, so that all is baked anew.
Stamps loadStamps(const fs::path& file);
void saveStamps(const fs::path& file, const Stamps& stamps);

}  // namespace bake
