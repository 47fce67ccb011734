#pragma once

#include "bake/jobs/Job.h"

namespace bake {

/// All that there is to bake in a content folder, the longest jobs first.
std::vector<Job> planJobs(const fs::path& contentDir);

// The kinds of work. docs/content.md describes what goes into each and what comes out.

Job::Outputs bakeAnimation(const Job& job, Sources& sources);
Job::Outputs bakeAtlas(const Job& job, Sources& sources);
Job::Outputs bakeFont(const Job& job, Sources& sources);
Job::Outputs bakeIcon(const Job& job, Sources& sources);
Job::Outputs bakeLevel(const Job& job, Sources& sources);
Job::Outputs bakeParams(const Job& job, Sources& sources);
Job::Outputs bakeParticles(const Job& job, Sources& sources);
Job::Outputs bakeSoundArchive(const Job& job, Sources& sources);
Job::Outputs bakeTexts(const Job& job, Sources& sources);

}  // namespace bake
