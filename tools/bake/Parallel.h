#pragma once

#include <cstddef>
#include <functional>

namespace bake {

/// Calls `work` for every index below `count`, with a thread for each `grain` indices but no more than there
/// are cores. When calls throw, the exception of the lowest index is passed on.
void parallelFor(std::size_t count, std::size_t grain, const std::function<void(std::size_t)>& work);

}  // namespace bake
