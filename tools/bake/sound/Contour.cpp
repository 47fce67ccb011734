/*
 * Reads numbers, notes and contours from text and works out a contour's value at a given moment.
 * The constructor splits the text at `>` into points, each with an optional time after `@`, and
 * `at` finds the two points around a moment and blends them. A contour has at least one point,
 * since `splitAt` returns at least one piece, and `at` relies on that.
 */
#include "bake/sound/Contour.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace bake {
namespace {

std::optional<double> noteFrequency(std::string_view name) {
    // The position of a letter is its distance from C in semitones, with `_` in place of the black
    // keys.
    constexpr std::string_view OCTAVE = "C_D_EF_G_A_B";
    if (name.size() < 2 || name.size() > 3 || name[0] < 'A' || name[0] > 'G' || name.back() < '0' ||
        name.back() > '9')
        return std::nullopt;
    // Counted from A4, which is 440 Hz. `F#4` gives 5 - 9 + 0 = -4, then -3 with the sharp, so
    // about 370 Hz.
    int semitones = static_cast<int>(OCTAVE.find(name[0])) - 9 + 12 * (name.back() - '4');
    if (name.size() == 3) {
        if (name[1] != '#' && name[1] != 'b')
            return std::nullopt;
        semitones += name[1] == '#' ? 1 : -1;
    }
    return 440 * std::exp2(semitones / 12.0);
}

}  // namespace

double parseQuantity(std::string_view text) {
    if (const auto hertz = noteFrequency(text))
        return *hertz;
    double value = 0;
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The whole text must be used up, so `12x` fails. `from_chars` also reads `inf` and `nan`,
    // which the last test refuses.
    if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(value))
        throw std::invalid_argument("'" + std::string(text) + "' is neither a number nor a note");
    return value;
}

std::vector<std::string_view> splitAt(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

Contour::Contour(std::string_view text, Scale scale) : _scale(scale) {
    for (const std::string_view piece : splitAt(text, '>')) {
        const auto mark = piece.find('@');
        // Without a mark, `substr` gets `npos` as its length and takes the whole piece. An empty
        // piece, as in `5>`, throws.
        Point point{parseQuantity(piece.substr(0, mark)), std::nullopt};
        if (mark != piece.npos)
            point.time = parseQuantity(piece.substr(mark + 1));
        if (scale == Scale::Ratio && point.value <= 0)
            throw std::invalid_argument("'" + std::string(text) + "' must stay above 0");
        _points.push_back(point);
    }
}

double Contour::at(double time, double length) const {
    double start = _points.front().time.value_or(0);
    if (time <= start)
        return _points.front().value;
    for (std::size_t i = 1; i < _points.size(); ++i) {
        // A point without a time sits at its even share of the length: three points held for 1 s
        // fall at 0, 0.5 and 1. One point alone never gets here, so nothing is divided by zero.
        const double end = _points[i].time.value_or(length * static_cast<double>(i) /
                                                    static_cast<double>(_points.size() - 1));
        if (time < end) {
            const double from = _points[i - 1].value;
            const double to = _points[i].value;
            const double share = (time - start) / (end - start);
            return _scale == Scale::Ratio ? from * std::pow(to / from, share) : std::lerp(from, to, share);
        }
        start = end;
    }
    return _points.back().value;
}

}  // namespace bake
