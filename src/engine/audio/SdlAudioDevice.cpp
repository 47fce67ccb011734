#include "engine/audio/AudioDevice.h"

#include "engine/audio/MixerOutput.h"
#include "engine/audio/StreamedSound.h"
#include "engine/runtime/Logger.h"

#include <SDL.h>

#include <stdexcept>

namespace engine {
namespace {

constexpr Logger logger{"AudioDevice"};

/// The stream is closed here, since the mixer forgets to on some kinds of bad input.
Mix_Chunk* load(std::span<const std::uint8_t> file) {
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> stream(
        SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_RWclose);
    return stream ? Mix_LoadWAV_RW(stream.get(), 0) : nullptr;
}

class SdlSound : public Sound {
public:
    SdlSound(std::shared_ptr<MixerOutput> output, std::span<const std::uint8_t> mp3)
        : _output(std::move(output)), _chunk(load(mp3), Mix_FreeChunk) {
        if (!_chunk)
            throw std::runtime_error(Mix_GetError());
    }

    void play(int playCount) override {
        const int channel = MixerOutput::takeChannel();
        if (channel >= 0)
            _output->start(channel, *_chunk, playCount < 0 ? -1 : playCount - 1, playCount < 0);
    }

    void stop() override { MixerOutput::stop(*_chunk); }
    bool isPlaying() const override { return MixerOutput::isPlaying(*_chunk); }

private:
    std::shared_ptr<MixerOutput> _output;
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
