/*
 * Bakes the jobs whose inputs or outputs have changed, and skips the others by the stamps of the
 * last bake. Fresh jobs are settled first, on one thread; the stale ones then run in parallel and
 * take `_mutex` only to deliver or to record a failure. Both ways fill `_after`, which decides
 * what counts as a leftover and becomes the new stamp file. The package is checked last, when its
 * files are in place.
 */
#include "bake/Bakery.h"

#include <algorithm>

#include "bake/Files.h"
#include "bake/PackageCheck.h"
#include "bake/Parallel.h"
#include "bake/jobs/Jobs.h"
#include "bake/source/SourceError.h"

using namespace engine;

namespace bake {
namespace {

fs::path madeFolder(const fs::path& folder) {
    fs::create_directories(folder);
    // The folder must exist for this call. It also drops a trailing slash, so that "out/" gives
    // "out.stamps" beside the folder and not ".stamps" inside it.
    return fs::canonical(folder);
}

std::uint64_t planOf(const Job& job) {
    std::string plan(job.fingerprint);
    // Names only: an added, removed or renamed file changes the plan, while changed contents show
    // in the stamp's digests.
    for (const fs::path& file : job.listed)
        plan += '\n' + file.string();
    return digestOf(plan);
}

}  // namespace

Bakery::Report Bakery::bake(const fs::path& contentDir, const fs::path& appDir) {
    if (!fs::is_directory(contentDir))
        throw SourceError(contentDir, "is not a folder");
    Bakery bakery(contentDir, appDir);
    const std::vector<Job> jobs = planJobs(bakery._contentDir);
    std::vector<const Job*> stale;
    for (const Job& job : jobs) {
        if (!bakery.keepIfFresh(job))
            stale.push_back(&job);
    }
    parallelFor(stale.size(), 1, [&](std::size_t i) { bakery.run(*stale[i]); });

    // This comes before saving, which overwrites the record of the old paths.
    bakery.removeLeftovers();
    saveStamps(bakery._stampFile, bakery._after);
    // Checked as a whole each time, since a value may refer to what another source makes.
    for (std::string& error : checkPackage(bakery._contentDir, bakery._appDir))
        bakery._report.errors.push_back(std::move(error));
    std::ranges::sort(bakery._report.errors);
    return bakery._report;
}

Bakery::Bakery(const fs::path& contentDir, const fs::path& appDir)
    : _contentDir(fs::canonical(contentDir)),
      _appDir(madeFolder(appDir)),
      _stampFile(_appDir.string() + ".stamps"),
      _before(loadStamps(_stampFile)) {}

bool Bakery::keepIfFresh(const Job& job) {
    auto stamp = _before.find(job.source);
    if (stamp == _before.end() || !stamp->second.isFresh(planOf(job), _appDir))
        return false;
    _after.insert(*stamp);
    // Claims the paths, so that a stale job which makes one of them too is refused in `deliver`.
    for (const auto& [path, digest] : stamp->second.outputs)
        _makers[path] = job.source;
    ++_report.fresh;
    return true;
}

void Bakery::run(const Job& job) {
    try {
        Sources sources(_contentDir);
        // The work is finished before `deliver` takes the lock, so only the writing is done in
        // turns.
        deliver(job, sources, job.work(job, sources));
    } catch (const SourceError& error) {
        recordFailure(job, error.what());
    } catch (const std::exception& error) {
        recordFailure(job, SourceError(job.source, error.what()).what());
    }
}

void Bakery::deliver(const Job& job, const Sources& sources, const Job::Outputs& outputs) {
    const std::scoped_lock lock(_mutex);
    Stamp stamp{planOf(job), sources.digests()};
    for (const auto& [path, content] : outputs) {
        // The first to claim a path keeps it. The throw releases the lock on its way to `run`,
        // whose call of `recordFailure` takes it again.
        if (auto [maker, isNew] = _makers.emplace(path, job.source); !isNew)
            throw SourceError(job.source, path + " is also the output of " + maker->second.string());
        writeFile(_appDir / path, asText(content));
        stamp.outputs[path] = digestOf(asText(content));
    }
    _after[job.source] = std::move(stamp);
    ++_report.baked;
}

/// The job's last good outputs stay, and stay on record, but it will run again.
void Bakery::recordFailure(const Job& job, const std::string& error) {
    const std::scoped_lock lock(_mutex);
    // Only the outputs are carried over; the plan stays 0 and the sources empty.
    if (auto stamp = _before.find(job.source); stamp != _before.end())
        _after[job.source].outputs = stamp->second.outputs;
    if (std::ranges::count(_report.errors, error) == 0)
        _report.errors.push_back(error);
}

void Bakery::removeLeftovers() const {
    // Searches the stamps of all sources, since an output may have passed from one source to
    // another.
    auto isWanted = [&](const std::string& path) {
        return std::ranges::any_of(_after,
                                   [&](const auto& entry) { return entry.second.outputs.contains(path); });
    };
    for (const auto& [source, stamp] : _before) {
        for (const auto& [path, digest] : stamp.outputs) {
            if (!isWanted(path))
                fs::remove(_appDir / path);
        }
    }
}

}  // namespace bake
