#include "bake/sound/Mastering.h"

#include "bake/sound/Filter.h"
#include "bake/sound/Meter.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

namespace bake {
namespace {

/// In decibels; leaves room for the overshoot of MP3 and for sounds that are heard together.
constexpr double HIGHEST_PEAK = -4;
/// In decibels under the peak.
constexpr double INAUDIBLE = -48;
constexpr double FADE_TIME = 0.025;
/// A sound whose peaks stand far above its body, a thud under a voice say, may have them pressed down by this
/// many decibels to reach its loudness; more would flatten it, and such a sound is left quieter instead.
constexpr double MOST_LIMITING = 6;
/// The limiter turns down this long before a peak and comes back over `LIMITER_RELEASE`: slow enough not to
/// distort a bass, quick enough to leave the body of the sound alone.
constexpr double LIMITER_RAMP = 0.004;
constexpr double LIMITER_RELEASE = 0.06;
/// Limiting takes off a little loudness, which the next round makes up, until it is this close.
constexpr int LIMITER_ROUNDS = 6;
constexpr double CLOSE_ENOUGH = 0.05;

double peakOf(const Stereo& audio) {
    float peak = 0;
    for (const Samples& channel : audio)
        for (const float sample : channel)
            peak = std::max(peak, std::abs(sample));
    return peak;
}

void removeRumble(Samples& channel) {
    Filter rumble(30, Filter::FLAT);
    for (float& sample : channel)
        sample = static_cast<float>(rumble.process(sample).high);
}

void foldIntoLoop(Stereo& audio, std::size_t length) {
    for (Samples& channel : audio) {
        for (std::size_t i = length; i < channel.size(); ++i)
            channel[i % length] += channel[i];
        channel.resize(length);
    }
}

void cutTail(Stereo& audio) {
    const double threshold = peakOf(audio) * gainOf(INAUDIBLE);
    std::size_t end = audio[0].size();
    while (end > 0 && std::max(std::abs(audio[0][end - 1]), std::abs(audio[1][end - 1])) < threshold)
        --end;
    const std::size_t fade = samplesIn(FADE_TIME);
    for (Samples& channel : audio) {
        channel.resize(end + fade);
        for (std::size_t i = 0; i < fade; ++i)
            channel[end + i] *= 1 - static_cast<float>(i + 1) / static_cast<float>(fade);
    }
}

void amplify(Stereo& audio, double gain) {
    for (Samples& channel : audio)
        for (float& sample : channel)
            sample *= static_cast<float>(gain);
}

/// The least of `values` within `reach` of each place.
std::vector<double> nearestLeast(const std::vector<double>& values, std::size_t reach) {
    std::vector<double> least(values.size());
    std::deque<std::size_t> window;  // places of rising values, the least first
    for (std::size_t i = 0; i < values.size() + reach; ++i) {
        if (i < values.size()) {
            while (!window.empty() && values[window.back()] >= values[i])
                window.pop_back();
            window.push_back(i);
        }
        if (i < reach)
            continue;
        while (window.front() + 2 * reach < i)
            window.pop_front();
        least[i - reach] = values[window.front()];
    }
    return least;
}

/// Turns the audio down wherever it would pass `ceiling`, smoothly and a little ahead of time. The gain at a
/// sample is a mean of minima that each cover that sample, so none passes.
void limit(Stereo& audio, double ceiling) {
    const std::size_t reach = samplesIn(LIMITER_RAMP) / 2;
    const std::size_t size = audio[0].size();
    // Padded by a ramp's length of silence on either side, which needs no turning down.
    std::vector<double> allowed(size + 4 * reach, 1);
    for (std::size_t i = 0; i < size; ++i)
        allowed[i + 2 * reach] =
            std::min(1.0, ceiling / std::max({std::abs(audio[0][i]), std::abs(audio[1][i]), 1e-9F}));
    const std::vector<double> held = nearestLeast(allowed, reach);

    const double recovery = 1 - std::exp(-1 / (LIMITER_RELEASE * SAMPLE_RATE));
    const double width = static_cast<double>(2 * reach + 1);
    double sum = 0;  // of `held` over the ramp around the sample, [i + reach, i + 3 * reach] of the padding
    for (std::size_t i = reach; i <= 3 * reach; ++i)
        sum += held[i];
    double gain = 1;
    for (std::size_t i = 0; i < size; ++i) {
        gain = std::min(sum / width, gain + (1 - gain) * recovery);
        audio[0][i] *= static_cast<float>(gain);
        audio[1][i] *= static_cast<float>(gain);
        sum += held[i + 3 * reach + 1] - held[i + reach];
    }
}

/// Brings the audio to `loudness` as far as limiting by `mostLimiting` decibels allows.
void bringToLoudness(Stereo& audio, double loudness, double mostLimiting) {
    const double ceiling = gainOf(HIGHEST_PEAK);
    const Stereo plain = audio;
    const double mostGain = ceiling * gainOf(mostLimiting) / peakOf(plain);
    double gain = std::min(gainOf(loudness - integratedLoudness(plain)), mostGain);
    for (int round = 0; round < LIMITER_ROUNDS; ++round) {
        audio = plain;
        amplify(audio, gain);
        if (peakOf(audio) <= ceiling)
            return;
        limit(audio, ceiling);
        const double shortfall = loudness - integratedLoudness(audio);
        if (shortfall < CLOSE_ENOUGH || gain >= mostGain)
            return;
        gain = std::min(gain * gainOf(shortfall), mostGain);
    }
}

}  // namespace

void master(const SoundRecipe& recipe, Stereo& audio) {
    if (peakOf(audio) == 0)
        throw std::runtime_error("the sound is silent");
    for (Samples& channel : audio)
        removeRumble(channel);
    if (recipe.loop)
        foldIntoLoop(audio, samplesIn(*recipe.loop));
    else
        cutTail(audio);

    // The limiter does not wrap around, so a loop would change its gain at the seam.
    bringToLoudness(audio, recipe.loudness, recipe.loop ? 0 : MOST_LIMITING);
}

}  // namespace bake
