/*
 * Shares out indices through one atomic counter, so a thread that finishes early takes the next
 * index and long calls do not hold up the rest. The calling thread works too, and returns only
 * when all the others have been joined.
 */
#include "bake/Parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace bake {

void parallelFor(std::size_t count, std::size_t grain, const std::function<void(std::size_t)>& work) {
    // One slot for each index, so threads never write to the same one and need no lock. A failure
    // does not stop the other calls.
    std::vector<std::exception_ptr> failures(count);
    std::atomic<std::size_t> next = 0;
    auto drain = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                failures[index] = std::current_exception();
            }
        }
    };

    // The count includes the caller: 10 indices with a grain of 4 give at most 2 threads, so one
    // is started. With 0, from few indices or an unknown number of cores, the caller does all. The
    // grain must not be 0.
    std::size_t threads = std::min<std::size_t>(count / grain, std::thread::hardware_concurrency());
    std::vector<std::jthread> others;
    while (others.size() + 1 < threads)
        others.emplace_back(drain);
    drain();
    // Destroying a jthread joins it; the failures may be read only after that.
    others.clear();

    for (const std::exception_ptr& failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
}

}  // namespace bake
