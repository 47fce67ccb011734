/*
 * Hands the update counters of skeletons and particles to the profiler's metric and empties them.
 */
#include "game/run/RunMetrics.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/runtime/Profiler.h"
#include "engine/runtime/Singletons.h"
#include "engine/skeleton/Armature.h"

#include <utility>

namespace game {

using namespace engine;

RunMetrics::RunMetrics() {
    (void)Singletons::get<SkeletonCounters>();
    (void)Singletons::get<ParticleCounters>();
    (void)Singletons::get<Profiler>();
}

void RunMetrics::report() const {
    // Reading and resetting are one step, so each report holds only the updates since the last
    // one; without the reset the numbers would grow through the whole run.
    const auto skeletons = std::exchange(Singletons::get<SkeletonCounters>(), {});
    const auto particles = std::exchange(Singletons::get<ParticleCounters>(), {});
    const auto& metric = Singletons::get<Profiler>().metric;
    metric.emit("Armatures updates", skeletons.armatures);
    metric.emit("Bones updates", skeletons.bones);
    metric.emit("Emitters updates", particles.emitters);
    metric.emit("Particles updates", particles.particles);
}

}  // namespace game
