#pragma once

#include "engine/runtime/Signal.h"

#include <string_view>

namespace engine {

/// Named figures for whoever is measuring. A singleton; listening is connecting.
struct Profiler {
    Signal<std::string_view, double> metric;
};

}  // namespace engine
