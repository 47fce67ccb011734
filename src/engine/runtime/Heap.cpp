/*
 * Tunes glibc's malloc so that freed memory returns to the system; with another C library both
 * functions do nothing.
 */
#include "engine/runtime/Heap.h"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine::heap {

void returnLargeBlocksWhenFreed() {
#ifdef __GLIBC__
    constexpr int LARGE_BLOCK = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);  // NOLINT(concurrency-mt-unsafe)
#endif
}

void trim() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace engine::heap
