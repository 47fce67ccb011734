#pragma once

#include <mutex>

#include "bake/Stamps.h"
#include "bake/jobs/Job.h"

namespace bake {

/// Brings an application folder up to date with a content folder. It touches only files that it made itself,
/// and keeps its record of them beside the folder.
class Bakery {
public:
    struct Report {
        int baked = 0;
        int fresh = 0;
        /// One for each source that could not be baked; the others are baked all the same.
        std::vector<std::string> errors;
    };

    static Report bake(const fs::path& contentDir, const fs::path& appDir);

private:
    Bakery(const fs::path& contentDir, const fs::path& appDir);

    bool keepIfFresh(const Job& job);
    void run(const Job& job);
    void deliver(const Job& job, const Sources& sources, const Job::Outputs& outputs);
    void recordFailure(const Job& job, const std::string& error);
    void removeLeftovers() const;

    fs::path _contentDir;
    fs::path _appDir;
    fs::path _stampFile;
    const Stamps _before;

    std::mutex _mutex;  // guards all below
    Stamps _after;
    /// The source of each output.
    std::map<std::string, fs::path> _makers;
    Report _report;
};

}  // namespace bake
