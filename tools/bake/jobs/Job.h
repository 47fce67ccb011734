#pragma once

#include <functional>

#include "bake/source/Sources.h"
#include "engine/codec/Bytes.h"

namespace bake {

/// A piece of work that is done again only when what went into it has changed.
struct Job {
    /// File contents by their paths within the application folder.
    using Outputs = std::map<std::string, engine::Bytes>;

    /// The file or folder that it bakes, which also tells it from all other jobs.
    fs::path source;
    /// The files that it found by listing folders. Those that it reads through `Sources` are tracked anyway.
    std::vector<fs::path> listed;
    /// Changes with the code that does the work.
    std::string_view fingerprint;
    /// Runs on any thread.
    std::function<Outputs(const Job&, Sources&)> work;
};

}  // namespace bake
