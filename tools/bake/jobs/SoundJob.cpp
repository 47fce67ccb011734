/*
 * Reads each listed file through `sources`, discards the contents, and bakes `job.source` into one
 * archive.
 */
#include "bake/jobs/Jobs.h"
#include "bake/sound/SoundBaker.h"

namespace bake {

Job::Outputs bakeSoundArchive(const Job& job, Sources& sources) {
    for (const fs::path& file : job.listed)
        sources.read(file);
    return {{"sounds/sounds.zip", bakeSounds(job.source)}};
}

}  // namespace bake
