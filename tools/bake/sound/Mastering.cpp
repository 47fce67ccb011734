#include "bake/sound/Mastering.h"

#include "bake/sound/Filter.h"

#include <stdexcept>

namespace bake {
namespace {

/// In decibels; leaves room for the overshoot of MP3 and for sounds that are heard together.
constexpr double HIGHEST_PEAK = -4;
/// In decibels under the peak.
constexpr double INAUDIBLE = -48;
constexpr double FADE_TIME = 0.025;
/// About as long as the ear adds up a sound.
constexpr double LOUDNESS_WINDOW = 0.2;

double peakOf(const Stereo& audio) {
    float peak = 0;
    for (const Samples& channel : audio)
        for (const float sample : channel)
            peak = std::max(peak, std::abs(sample));
    return peak;
}

/// The root mean square of the loudest moment, with less weight on bass and more on treble, like the ear.
double loudnessOf(const Stereo& audio) {
    std::vector<double> power(audio[0].size());
    for (const Samples& channel : audio) {
        Filter bass(90, 0.5);
        Filter treble(1500, 0.5);
        for (std::size_t i = 0; i < power.size(); ++i) {
            const double sample = bass.process(channel[i]).high;
            const double weighted = sample + 0.6 * (sample - treble.process(sample).low);
            power[i] += weighted * weighted / 2;
        }
    }
    const std::size_t window = samplesIn(LOUDNESS_WINDOW);
    double sum = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < power.size(); ++i) {
        sum += power[i] - (i >= window ? power[i - window] : 0);
        loudest = std::max(loudest, sum);
    }
    return std::sqrt(loudest / static_cast<double>(window));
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

    const double gain =
        std::min(gainOf(recipe.loudness) / loudnessOf(audio), gainOf(HIGHEST_PEAK) / peakOf(audio));
    for (Samples& channel : audio)
        for (float& sample : channel)
            sample *= static_cast<float>(gain);
}

}  // namespace bake
