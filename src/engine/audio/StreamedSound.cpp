#include "engine/audio/StreamedSound.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

/// Of 16-bit stereo zeros; the mixer plays it round after round, so its length matters little.
std::uint8_t silence[4096] = {};

/// One buffer of the mixer beyond the last sample, so that it is heard whole.
constexpr int END_MARGIN_MILLISECONDS = 20;

}  // namespace

StreamedSound::StreamedSound(std::shared_ptr<MixerOutput> output, Bytes mp3)
    : _output(std::move(output)), _silence(Mix_QuickLoad_RAW(silence, sizeof silence), Mix_FreeChunk) {
    if (!_silence)
        throw std::runtime_error(Mix_GetError());
    const auto bytes = std::make_shared<const Bytes>(std::move(mp3));
    for (auto& voice : _voices)
        voice = std::make_unique<Voice>(bytes);
}

StreamedSound::~StreamedSound() {
    // Halting runs `release`, so the mixer holds no voice once they go.
    for (const auto& voice : _voices)
        if (const int channel = voice->channel; channel >= 0)
            Mix_HaltChannel(channel);
}

void StreamedSound::play(int playCount) {
    const int channel = MixerOutput::takeChannel();
    if (channel < 0)
        return;
    Voice& voice = freeVoice();
    voice.stream.start(playCount);
    voice.channel = channel;
    if (Mix_RegisterEffect(channel, mix, release, &voice) == 0) {
        voice.channel = -1;
        return;
    }
    const bool endless = playCount < 0;
    const double seconds = static_cast<double>(voice.stream.frames()) * playCount / MixerOutput::SAMPLE_RATE;
    const int milliseconds =
        endless ? -1 : static_cast<int>(std::ceil(seconds * 1000)) + END_MARGIN_MILLISECONDS;
    _output->start(channel, *_silence, -1, endless, milliseconds);
}

StreamedSound::Voice& StreamedSound::freeVoice() {
    // The voices are kept in the order of their starts.
    auto chosen = std::ranges::find_if(_voices, [](const auto& voice) { return voice->channel < 0; });
    if (chosen == _voices.end()) {
        chosen = _voices.begin();
        // Read once: the mixer may end the voice meanwhile, and halting channel -1 would halt them all.
        if (const int channel = (*chosen)->channel; channel >= 0)
            Mix_HaltChannel(channel);
    }
    std::rotate(chosen, chosen + 1, _voices.end());
    return *_voices.back();
}

void StreamedSound::mix(int, void* samples, int bytes, void* voice) {
    static_cast<Voice*>(voice)->stream.read(
        {static_cast<std::int16_t*>(samples), static_cast<std::size_t>(bytes) / sizeof(std::int16_t)});
}

void StreamedSound::release(int, void* voice) {
    static_cast<Voice*>(voice)->channel = -1;
}

}  // namespace engine
