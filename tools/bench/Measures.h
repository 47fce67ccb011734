#pragma once

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string_view>
#include <vector>

namespace bench {

struct Setup {
    std::filesystem::path appFolder;
    std::filesystem::path routesFolder;
};

/// Each prints its figures. Run each in a process of its own, so that it starts cold and counts its own
/// memory.
void measureFrames(const Setup& setup);
void measureLength(const Setup& setup);
void measureLoading(const Setup& setup);
void measureMemory(const Setup& setup);

void report(std::string_view name, double value);
/// Calls of `operator new` so far.
std::size_t allocations();

class Stopwatch {
public:
    double milliseconds() const {
        return std::chrono::duration<double, std::milli>(Clock::now() - _start).count();
    }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point _start = Clock::now();
};

inline double quantile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

}  // namespace bench
