#pragma once

#include "bake/sound/Audio.h"

#include <algorithm>

namespace bake {

/// A two-pole state-variable filter. It stays stable however fast it is retuned.
class Filter {
public:
    /// The resonance at which the response is flat up to the cut-off.
    static constexpr double FLAT = 0.707;

    struct Output {
        double low;
        double band;  ///< Unity gain at the centre.
        double high;
    };

    Filter() = default;
    Filter(double hertz, double q) { tune(hertz, q); }

    void tune(double hertz, double q) {
        _slope = std::tan(std::numbers::pi * std::min(hertz / SAMPLE_RATE, 0.45));
        _damping = 1 / q;
        _scale = 1 / (1 + _slope * (_slope + _damping));
    }

    Output process(double input) {
        const double band = _scale * (_bandState + _slope * (input - _lowState));
        const double low = _lowState + _slope * band;
        _bandState = 2 * band - _bandState;
        _lowState = 2 * low - _lowState;
        return {low, _damping * band, input - _damping * band - low};
    }

private:
    double _slope = 0;
    double _damping = 1;
    double _scale = 1;
    double _bandState = 0;
    double _lowState = 0;
};

}  // namespace bake
