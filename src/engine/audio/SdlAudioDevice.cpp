/*
 * Plays sounds through SDL_mixer, either decoded whole up front or, as `StreamedSound`, decoded
 * while they play. The device makes one `MixerOutput` and shares it with the sounds it creates, so
 * the output lasts until the last holder is gone. When the device cannot be built, a silent one
 * takes its place.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/MixerOutput.h"
#include "engine/audio/Mp3Decoding.h"
#include "engine/audio/StreamedSound.h"
#include "engine/runtime/Logger.h"

#include <SDL.h>

#include <stdexcept>
#include <vector>

namespace engine {
namespace {

constexpr Logger logger{"AudioDevice"};

/// Decoded whole into a buffer that it owns, which the mixer plays in place.
class SdlSound : public Sound {
public:
    // Members are initialised in the order of their declaration, so the samples exist before the
    // chunk that points into them. The chunk copies nothing: `_samples` must keep its memory for
    // as long as the chunk lives.
    SdlSound(std::shared_ptr<MixerOutput> output, std::span<const std::uint8_t> mp3)
        : _output(std::move(output)),
          _samples(decodeMp3(mp3, MixerOutput::SAMPLE_RATE)),
          _chunk(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(_samples.data()),
                                   static_cast<Uint32>(_samples.size() * sizeof(std::int16_t))),
                 Mix_FreeChunk) {
        if (!_chunk)
            throw std::runtime_error(Mix_GetError());
    }

    void play(int playCount) override {
        const int channel = MixerOutput::takeChannel();
        // SDL counts the repeats after the first pass, so a count of 3 becomes 2, and a negative
        // count becomes -1, which loops without end. With no channel to take, the start is
        // dropped.
        if (channel >= 0)
            _output->start(channel, *_chunk, playCount < 0 ? -1 : playCount - 1, playCount < 0);
    }

    void stop() override { MixerOutput::stop(*_chunk); }
    bool isPlaying() const override { return MixerOutput::isPlaying(*_chunk); }

private:
    std::shared_ptr<MixerOutput> _output;
    std::vector<std::int16_t> _samples;
    /// Freed first, which halts the channels that play it.
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> _chunk;
};

class SdlAudioDevice : public AudioDevice {
public:
    std::unique_ptr<Sound> decode(std::span<const std::uint8_t> mp3) override {
        return std::make_unique<SdlSound>(_output, mp3);
    }

    std::unique_ptr<Sound> stream(Bytes mp3) override {
        return std::make_unique<StreamedSound>(_output, std::move(mp3));
    }

    // Unmuting goes to full volume, not back to an earlier level.
    void setMuted(bool muted) override { Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME); }
    void setPaused(bool paused) override { _output->setPaused(paused); }

private:
    std::shared_ptr<MixerOutput> _output = std::make_shared<MixerOutput>();
};

}  // namespace

std::unique_ptr<AudioDevice> openAudioDevice() {
    try {
        return std::make_unique<SdlAudioDevice>();
    } catch (const std::runtime_error& error) {
        logger.info("Playing without sound: {0}", error.what());
        return openNullAudioDevice();
    }
}

}  // namespace engine
