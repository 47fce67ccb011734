/*
 * Replays the stored route of each course without a module, timing every frame and counting its
 * allocations. Draw calls and steady allocations are the maxima over all these courses, while the
 * times come from the course with the highest mean alone, which is played again to filter out
 * noise. A frame is steady when the scene looks the same before and after it and neither a touch
 * nor a log line came in between.
 */
#include "bench/Measures.h"

#include "engine/display/Stage.h"
#include "engine/runtime/Logger.h"
#include "engine/runtime/Package.h"
#include "game/run/GameState.h"
#include "game/run/Hero.h"
#include "solve/Course.h"
#include "solve/Pilot.h"

#include <numeric>

namespace bench {

using namespace engine;
using namespace game;

namespace {

constexpr int REPEATS = 3;

struct Frames {
    std::vector<double> milliseconds;
    int drawCallsMax = 0;
    std::size_t steadyAllocationsMax = 0;

    // Without frames this is 0/0, a NaN, which is never greater than the busiest mean in
    // measureFrames.
    double mean() const {
        return std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0) /
               static_cast<double>(milliseconds.size());
    }
};

/// Changes when anything enters or leaves the display list, or changes its text.
std::size_t fingerprint(const DisplayObject& object) {
    // A child's sum is tripled at each level on the way up, so nesting counts, while the order of
    // siblings does not.
    std::size_t sum = std::hash<const void*>()(&object) * 31 + std::hash<std::string>()(object.visibleText());
    if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object))
        for (const DisplayObjectPtr& child : container->children())
            sum += fingerprint(*child) * 3;
    return sum;
}

/// Addresses are used again at once, names are not.
std::string livingObjects() {
    std::string names;
    GameState::current().forEachObject<GameObject>(
        [&](const GameObject& object) { names += object.name() + ' '; });
    return names;
}

Frames playRoute(const Setup& setup, const solve::Course& course) {
    const auto route =
        solve::Route::fromScript(asText(readFile(setup.routesFolder / (course.name + ".txt"))));
    solve::Attempt attempt(setup.appFolder, course);
    solve::Pilot pilot(attempt.game());
    Stage& stage = Stage::get();
    bool touched = false;
    const Subscription fingers = GameState::current().touched.connect([&](const Touch&) { touched = true; });
    // A contact that leaves no other trace, as with a speed pad, is logged.
    const Subscription contacts = Log::get().written.connect([&](const LogLine&) { touched = true; });
    const auto scene = [&] {
        return std::tuple(fingerprint(stage), livingObjects(), GameState::getLevelStatistic().actions(),
                          GameState::current().getHero().onGround());
    };

    Frames frames;
    // Drawn once outside the measurement, so that the work of the very first draw is not charged
    // to the first frame.
    stage.draw();
    while (!pilot.hasWon() && !pilot.hasFailed()) {
        // scene() builds strings and so allocates. It has to run before the allocation count and
        // the stopwatch start, and again only after both are read.
        const auto before = scene();
        touched = false;
        const std::size_t allocated = allocations();
        const Stopwatch watch;
        pilot.playFrame(route);
        stage.draw();
        const double time = watch.milliseconds();
        // Read before push_back, which allocates when the vector grows.
        const std::size_t count = allocations() - allocated;

        frames.milliseconds.push_back(time);
        frames.drawCallsMax = std::max(frames.drawCallsMax, stage.drawCalls());
        if (!touched && !pilot.hasWon() && scene() == before)
            frames.steadyAllocationsMax = std::max(frames.steadyAllocationsMax, count);
    }
    return frames;
}

}  // namespace

void measureFrames(const Setup& setup) {
    Frames busiest;
    solve::Course busiestCourse;
    int drawCalls = 0;
    std::size_t steadyAllocations = 0;
    for (const solve::Course& course : solve::Course::all(setup.appFolder)) {
        if (!course.module.empty())
            continue;
        Frames frames = playRoute(setup, course);
        drawCalls = std::max(drawCalls, frames.drawCallsMax);
        steadyAllocations = std::max(steadyAllocations, frames.steadyAllocationsMax);
        if (busiest.milliseconds.empty() || frames.mean() > busiest.mean()) {
            busiest = std::move(frames);
            busiestCourse = course;
        }
    }
    // A route replays exactly, so each frame's best of several leaves out what other programs took from it.
    for (int repeat = 1; repeat < REPEATS; ++repeat) {
        // The first pass counts as one of the REPEATS, so two more follow. The at() below throws
        // should one of them run for more frames than the first.
        const Frames again = playRoute(setup, busiestCourse);
        for (std::size_t i = 0; i < again.milliseconds.size(); ++i)
            busiest.milliseconds.at(i) = std::min(busiest.milliseconds.at(i), again.milliseconds[i]);
    }
    report("frame_ms_median", quantile(busiest.milliseconds, 0.5));
    // With 2000 frames the index is 0.999 * 1999, cut to 1997, so only the two slowest frames lie
    // above this figure.
    report("frame_ms_p999", quantile(busiest.milliseconds, 0.999));
    report("draw_calls_max", drawCalls);
    report("steady_frame_allocations", static_cast<double>(steadyAllocations));
}

}  // namespace bench
