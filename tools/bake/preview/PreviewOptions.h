#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace bake {

struct PreviewOptions {
    static const char* const HELP;

    /// Throws `std::invalid_argument`.
    static PreviewOptions parse(std::span<const std::string> arguments);

    /// Animations or pictures; none stands for all.
    std::vector<std::string> only;
    /// Frame numbers or labels of a movie.
    std::vector<std::string> at;
    /// The symbol to show in place of a movie's root.
    std::string symbol;
    std::optional<int> frames;
    std::optional<double> zoom;
    unsigned background = 0x7C8CA3;
    bool markers = false;
};

}  // namespace bake
