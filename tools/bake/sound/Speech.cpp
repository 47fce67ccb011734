/*
 * Speaks a text through eSpeak NG and returns it at SAMPLE_RATE. speak starts the library on its
 * first call; the library then hands blocks of samples to collect, which appends them to the
 * vector that speak owns. trim and resample work on that vector afterwards.
 */
#include "bake/sound/Speech.h"

#include <espeak-ng/espeak_ng.h>

#include <algorithm>
#include <stdexcept>

namespace bake {
namespace {

void check(espeak_ng_STATUS status) {
    if (status == ENS_OK)
        return;
    std::array<char, 256> cause{};
    espeak_ng_GetStatusCodeMessage(status, cause.data(), cause.size());
    throw std::runtime_error(std::string("eSpeak NG: ") + cause.data());
}

// The library passes a null wave at the end of the speech, and a return of 0 lets it go on.
// Samples are scaled to -1 to 1: -16384 becomes -0.5.
int collect(short* wave, int count, espeak_EVENT* events) {
    auto& samples = *static_cast<Samples*>(events->user_data);
    for (int i = 0; wave && i < count; ++i)
        samples.push_back(static_cast<float>(wave[i]) / 32768);
    return 0;
}

/// Returns the library's sample rate.
int startLibrary() {
    espeak_ng_InitializePath(nullptr);
    check(espeak_ng_Initialize(nullptr));
    // Synchronous output makes espeak_ng_Synthesize return after the last call of collect, so
    // speak then has the whole speech.
    check(espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr));
    check(espeak_ng_SetVoiceByName("en-us"));
    espeak_SetSynthCallback(collect);
    return espeak_ng_GetSampleRate();
}

void trim(Samples& samples) {
    const auto audible = [](float sample) { return std::abs(sample) > 0.003F; };
    // When nothing is audible, rend().base() is begin() and everything goes.
    samples.erase(std::find_if(samples.rbegin(), samples.rend(), audible).base(), samples.end());
    samples.erase(samples.begin(), std::ranges::find_if(samples, audible));
}

Samples resample(const Samples& samples, int rate) {
    // Rounding down keeps the last position below the last sample, so samples[before + 1] exists.
    // It takes at least 2 samples, which speak checks: with none, size() - 1 would wrap around.
    Samples result((samples.size() - 1) * SAMPLE_RATE / static_cast<std::size_t>(rate));
    for (std::size_t i = 0; i < result.size(); ++i) {
        const double position = static_cast<double>(i) * rate / SAMPLE_RATE;
        const auto before = static_cast<std::size_t>(position);
        result[i] = std::lerp(samples[before], samples[before + 1],
                              static_cast<float>(position - std::floor(position)));
    }
    return result;
}

}  // namespace

Samples speak(const std::string& text, int wordsPerMinute) {
    static const int rate = startLibrary();
    Samples samples;
    check(espeak_ng_SetParameter(espeakRATE, wordsPerMinute, 0));
    check(espeak_ng_Synthesize(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                               &samples));
    trim(samples);
    if (samples.size() < 2)
        throw std::runtime_error("there is nothing to say in '" + text + "'");
    return resample(samples, rate);
}

}  // namespace bake
