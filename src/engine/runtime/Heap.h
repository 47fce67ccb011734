#pragma once

namespace engine::heap {

/// Left to itself, the allocator learns from the first pictures to keep blocks of their size for ever.
void returnLargeBlocksWhenFreed();

/// Hands the free pages between small blocks back to the system. Too slow for every frame.
void trim();

}  // namespace engine::heap
