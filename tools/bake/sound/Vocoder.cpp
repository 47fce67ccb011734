#include "bake/sound/Vocoder.h"

#include "bake/sound/Filter.h"

#include <random>

namespace bake {
namespace {

constexpr int BANDS = 22;
constexpr double LOWEST = 180;
/// Above this the speech itself is heard: hissing has no pitch to replace.
constexpr double HIGHEST = 4200;
constexpr double BAND_Q = 5;
constexpr double HISS_GAIN = 1.2;
constexpr float CEILING = 0.35F;
/// A vowel has about 1% of its energy above this, an "s" or an "f" 20 to 80%: that part of the speech is
/// carried by noise rather than by the voice's tone, or it would buzz at the voice's pitch.
constexpr double HISS_HERTZ = 3000;
constexpr double TONED_SHARE = 0.1;
constexpr double HISSED_SHARE = 0.4;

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

/// How much of the speech is hissed rather than voiced at each sample, 0 to 1.
std::vector<double> hissing(const Samples& speech, std::size_t length) {
    Filter first(HISS_HERTZ, Filter::FLAT);
    Filter second(HISS_HERTZ, Filter::FLAT);
    Filter highFollower(45, 0.5);
    Filter allFollower(45, 0.5);
    std::vector<double> shares(length);
    for (std::size_t i = 0; i < length; ++i) {
        const double sample = i < speech.size() ? speech[i] : 0.0;
        const double high = second.process(first.process(sample).high).high;
        const double highLevel = highFollower.process(high * high).low;
        const double allLevel = allFollower.process(sample * sample).low;
        const double share = allLevel > 1e-12 ? highLevel / allLevel : 0;
        shares[i] = std::clamp((share - TONED_SHARE) / (HISSED_SHARE - TONED_SHARE), 0.0, 1.0);
    }
    return shares;
}

}  // namespace

Samples vocode(const Samples& carrier, const Samples& speech) {
    const auto spoken = [&](std::size_t i) { return i < speech.size() ? speech[i] : 0.0; };
    Samples result(carrier.size());

    Filter hiss(HIGHEST, Filter::FLAT);
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] = static_cast<float>(HISS_GAIN * hiss.process(spoken(i)).high);

    const std::vector<double> hissed = hissing(speech, result.size());
    Samples noise(result.size());
    std::mt19937 random(1);
    for (float& sample : noise)
        sample = static_cast<float>(2.0 * static_cast<double>(random()) / std::mt19937::max() - 1);

    for (int index = 0; index < BANDS; ++index) {
        const double hertz = LOWEST * std::pow(HIGHEST / LOWEST, index / (BANDS - 1.0));
        Band mouth(hertz);
        Band tone(hertz);
        Band breath(hertz);
        // The carrier is levelled, so that the speech alone shapes the spectrum; the floor keeps
        // a band between two harmonics from being blown up. High bands are lifted for clarity.
        const double floor = 5 / hertz;
        const double lift = std::pow(hertz / 1000, 0.25);
        for (std::size_t i = 0; i < result.size(); ++i) {
            mouth.process(spoken(i));
            const double toned = tone.process(carrier[i]) / (tone.level() + floor);
            const double noisy = breath.process(noise[i]) / (breath.level() + floor);
            result[i] += static_cast<float>(lift * mouth.level() * std::lerp(toned, noisy, hissed[i]));
        }
    }

    // Each pulse of the carrier is a spike, which would leave the voice quiet for its peak.
    for (float& sample : result)
        sample = CEILING * std::tanh(sample / CEILING);
    return result;
}

}  // namespace bake
