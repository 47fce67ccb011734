#pragma once

#include "bake/source/Sources.h"

namespace bake {

/// Reads the source of a rig or movie, laid over the one that it `extends`. In the result `picture` and each
/// of `variants` is a list of paths that no longer depend on the file that gave them.
engine::Json readExtended(const fs::path& file, Sources& sources);

}  // namespace bake
