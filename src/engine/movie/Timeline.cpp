/*
 * Looks a frame up among the stops, kept in the order read.
 */
#include "engine/movie/Timeline.h"

#include <algorithm>

namespace engine {

bool Timeline::stopsOn(int frame) const {
    return std::ranges::find(stops, frame) != stops.end();
}

}  // namespace engine
