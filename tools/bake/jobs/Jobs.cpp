/*
 * Lists the jobs that a content folder calls for, one for each file, each subfolder or a whole
 * folder, according to the kind of content. Nothing is baked here: the jobs only carry their work,
 * and `Bakery` decides which of them run.
 */
#include "bake/jobs/Jobs.h"

#include <algorithm>

#include "bake/Files.h"
#include "bake/jobs/Fingerprints.h"

namespace bake {

std::vector<Job> planJobs(const fs::path& contentDir) {
    std::vector<Job> jobs;
    auto forEachFile = [&](const char* folder, auto work) {
        // The list stays empty, as such a job finds its one file by name; files that it reads
        // besides are tracked by `Sources`.
        for (const fs::path& file : filesBelow(contentDir / folder, ".json"))
            jobs.push_back({file, {}, OTHER_CODE_FINGERPRINT, work});
    };
    auto forEachFolder = [&](const char* parent, const char* ending, auto work) {
        for (const fs::path& folder : foldersIn(contentDir / parent))
            jobs.push_back({folder, filesBelow(folder, ending), OTHER_CODE_FINGERPRINT, work});
    };
    auto ifPresent = [&](const char* name, std::initializer_list<const char*> listedFolders,
                         const char* fingerprint, auto work) {
        Job job{contentDir / name, {}, fingerprint, work};
        // Takes files of every type. A folder that does not exist adds none.
        for (const char* folder : listedFolders)
            std::ranges::copy(filesBelow(contentDir / folder), std::back_inserter(job.listed));
        // A source that is gone gets no job, so its old stamp is not renewed and `Bakery` removes
        // its outputs.
        if (fs::exists(job.source))
            jobs.push_back(std::move(job));
    };

    // Has a fingerprint of its own, so a change to the other baking code leaves the sounds fresh.
    ifPresent("sounds", {"sounds"}, SOUND_CODE_FINGERPRINT, bakeSoundArchive);
    forEachFolder("atlases", ".svg", bakeAtlas);
    forEachFile("movies", bakeAnimation);
    forEachFile("rigs", bakeAnimation);
    forEachFile("fonts", bakeFont);
    forEachFile("levels", bakeLevel);
    forEachFolder("localization", ".json", bakeTexts);
    ifPresent("params", {"params", "presets", "freerun"}, OTHER_CODE_FINGERPRINT, bakeParams);
    // An atlas folder is listed too, so a picture added there or removed makes the particles
    // stale.
    ifPresent("particles", {"particles", "atlases/atlas01"}, OTHER_CODE_FINGERPRINT, bakeParticles);
    ifPresent("icon.svg", {}, OTHER_CODE_FINGERPRINT, bakeIcon);
    return jobs;
}

}  // namespace bake
