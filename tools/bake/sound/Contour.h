#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace bake {

/// A decimal number, or the frequency of a note such as `F#4`. Throws `std::invalid_argument`.
double parseQuantity(std::string_view text);

/// A value that changes during a voice: `440`, `C5>G5>C6` (spread evenly) or `900>60@0.08` (at seconds).
class Contour {
public:
    /// Pitches and frequencies move by equal ratios, and so must be positive.
    enum class Scale { Linear, Ratio };

    explicit Contour(double constant) : _points{{constant, std::nullopt}} {}
    /// Throws `std::invalid_argument`.
    Contour(std::string_view text, Scale scale);

    /// The value after `time` of a voice that is held for `length`, both in seconds.
    double at(double time, double length) const;

private:
    struct Point {
        double value;
        std::optional<double> time;
    };

    std::vector<Point> _points;
    Scale _scale = Scale::Linear;
};

/// The pieces of `text` between separators, empty ones too.
std::vector<std::string_view> splitAt(std::string_view text, char separator);

}  // namespace bake
