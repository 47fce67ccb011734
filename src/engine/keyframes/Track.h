#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/keyframes/Ease.h"

namespace engine {

class Field;

/// The stretch of time that a track's `repeat` and `shift` wrap round in.
struct Period {
    double start = 0;
    double length = 1;
};

/// One value over time.
class Track {
public:
    /// Turns the name of a key's value into the number kept for it.
    using NameReader = std::function<double(std::string_view)>;

    Track() = default;
    /// Reads keys, a constant, or `{"keys": ..., "repeat": n, "shift": s}`. With a `readName` the values
    /// are names, and each holds until the next key.
    Track(const Field& field, Period period, const NameReader& readName = {});

    bool hasKeys() const { return !_keys.empty(); }
    /// `atRest` is the answer of a track without keys.
    double valueAt(double time, double atRest) const;

private:
    struct Key {
        double time;
        double value;
        Ease ease;
    };

    void readKeys(const Field& field, const NameReader& readName);
    static Key readKey(const Field& field, std::string_view word, const NameReader& readName);
    double wrap(double time) const;
    double curveTo(std::size_t index, double share) const;
    double slopeAt(std::size_t index) const;

    std::vector<Key> _keys;
    Period _period;
    double _repeat = 1;
    double _shift = 0;
};

}  // namespace engine
