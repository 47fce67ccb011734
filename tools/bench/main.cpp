// bench [frames|length|loading|memory]: prints one "name value" line per figure.

#include "bench/Measures.h"
#include "engine/runtime/SdlPlatform.h"

#include <fmt/core.h>

#include <atomic>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Counts calls of the operator new below, not bytes, and no free lowers it, so the cost of some
// work is the difference between two readings.
std::atomic<std::size_t> allocationCount = 0;

struct Measure {
    std::string_view name;
    void (*run)(const bench::Setup&);
};

constexpr Measure MEASURES[] = {{"frames", bench::measureFrames},
                                {"loading", bench::measureLoading},
                                {"length", bench::measureLength},
                                {"memory", bench::measureMemory}};

bool runApart(const Measure& measure, const bench::Setup& setup) {
    // fork returns 0 in the child, which skips this block and measures; the parent gets the
    // child's id, or -1 when forking failed.
    if (const pid_t child = fork(); child != 0) {
        int status = 1;
        // The raw status is 0 only after a normal exit with code 0, so a child killed by a signal
        // counts as failed too.
        return child > 0 && waitpid(child, &status, 0) == child && status == 0;
    }
    try {
        measure.run(setup);
        _exit(EXIT_SUCCESS);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "bench {}: {}\n", measure.name, failure.what());
        _exit(EXIT_FAILURE);
    }
}

}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

std::size_t bench::allocations() {
    return allocationCount;
}

void bench::report(std::string_view name, double value) {
    fmt::print("{} {:.4g}\n", name, value);
    // The child leaves through _exit, which flushes no stdio buffers, so an unflushed line could
    // be lost.
    std::fflush(stdout);
}

int main(int argc, char** argv) {
    const bench::Setup setup{engine::SdlPlatform::executableFolder() / "app", ROUTES_DIR};
    bool succeeded = true;
    // runApart stands left of &&, so one failure does not keep later measures from running.
    for (const Measure& measure : MEASURES)
        if (argc < 2 || measure.name == argv[1])
            succeeded = runApart(measure, setup) && succeeded;
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
