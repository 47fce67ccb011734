#include "bake/sound/Vocoder.h"

#include "bake/sound/Filter.h"

namespace bake {
namespace {

constexpr int BANDS = 22;
constexpr double LOWEST = 180;
/// Above this the speech itself is heard: hissing has no pitch to replace.
constexpr double HIGHEST = 4200;
constexpr double BAND_Q = 5;
constexpr double HISS_GAIN = 1.2;
constexpr float CEILING = 0.35F;

/// A steep band-pass filter that also follows the level of what it lets through.
class Band {
public:
    explicit Band(double hertz) : _first(hertz, BAND_Q), _second(hertz, BAND_Q) {}

    double process(double input) {
        const double output = _second.process(_first.process(input).band).band;
        _level = _follower.process(std::abs(output)).low;
        return output;
    }

    double level() const { return _level; }

private:
    Filter _first;
    Filter _second;
    Filter _follower{45, 0.5};
    double _level = 0;
};

}  // namespace

Samples vocode(const Samples& carrier, const Samples& speech) {
    const auto spoken = [&](std::size_t i) { return i < speech.size() ? speech[i] : 0.0; };
    Samples result(carrier.size());

    Filter hiss(HIGHEST, Filter::FLAT);
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] = static_cast<float>(HISS_GAIN * hiss.process(spoken(i)).high);

    for (int index = 0; index < BANDS; ++index) {
        const double hertz = LOWEST * std::pow(HIGHEST / LOWEST, index / (BANDS - 1.0));
        Band mouth(hertz);
        Band tone(hertz);
        // The carrier is levelled, so that the speech alone shapes the spectrum; the floor keeps
        // a band between two harmonics from being blown up. High bands are lifted for clarity.
        const double floor = 5 / hertz;
        const double lift = std::pow(hertz / 1000, 0.25);
        for (std::size_t i = 0; i < result.size(); ++i) {
            mouth.process(spoken(i));
            const double sample = tone.process(carrier[i]);
            result[i] += static_cast<float>(lift * sample * mouth.level() / (tone.level() + floor));
        }
    }

    // Each pulse of the carrier is a spike, which would leave the voice quiet for its peak.
    for (float& sample : result)
        sample = CEILING * std::tanh(sample / CEILING);
    return result;
}

}  // namespace bake
