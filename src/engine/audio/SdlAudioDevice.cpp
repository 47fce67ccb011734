#include "engine/audio/AudioDevice.h"

#include "engine/runtime/Logger.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <stdexcept>

namespace engine {
namespace {

constexpr Logger logger{"AudioDevice"};

/// That of the baked sounds: resampling each sound on its own would put a seam into the loops.
constexpr int SAMPLE_RATE = 44100;
/// 12 ms, less than a frame.
constexpr int BUFFER_SAMPLES = 512;
constexpr int CHANNELS = 32;
/// A sound that is cut off dead clicks.
constexpr int STOP_MILLISECONDS = 50;

constexpr int ANY_CHANNEL = -1;
constexpr int ENDING_GROUP = 0;
constexpr int ENDLESS_GROUP = 1;

/// The open mixer, shared by the device and its sounds.
class Output {
public:
    Output() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            throw std::runtime_error(SDL_GetError());
        if (Mix_Init(MIX_INIT_MP3) == 0 ||
            Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_SAMPLES, nullptr, 0) != 0) {
            const std::string cause = Mix_GetError();
            quit();
            throw std::runtime_error(cause);
        }
        Mix_AllocateChannels(CHANNELS);
        Mix_MasterVolume(MIX_MAX_VOLUME);
    }

    ~Output() {
        Mix_CloseAudio();
        quit();
    }

    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    void play(Mix_Chunk& chunk, int playCount) const {
        const int channel = takeChannel();
        if (channel < 0)
            return;
        const bool endless = playCount < 0;
        Mix_GroupChannel(channel, endless ? ENDLESS_GROUP : ENDING_GROUP);
        Mix_Volume(channel, MIX_MAX_VOLUME);
        Mix_PlayChannel(channel, &chunk, endless ? -1 : playCount - 1);
        if (_paused)
            Mix_Pause(channel);
    }

    void setPaused(bool paused) {
        _paused = paused;
        if (paused)
            Mix_Pause(ANY_CHANNEL);
        else
            Mix_Resume(ANY_CHANNEL);
    }

private:
    /// A free channel, else that of the oldest sound that would end anyway.
    static int takeChannel() {
        const int free = Mix_GroupAvailable(ANY_CHANNEL);
        return free >= 0 ? free : Mix_GroupOldest(ENDING_GROUP);
    }

    static void quit() {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool _paused = false;
};

/// The stream is closed here, since the mixer forgets to on some kinds of bad input.
Mix_Chunk* load(std::span<const std::uint8_t> file) {
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> stream(
        SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_RWclose);
    return stream ? Mix_LoadWAV_RW(stream.get(), 0) : nullptr;
}

class SdlSound : public Sound {
public:
    SdlSound(std::shared_ptr<Output> output, std::span<const std::uint8_t> mp3)
        : _output(std::move(output)), _chunk(load(mp3), Mix_FreeChunk) {
        if (!_chunk)
            throw std::runtime_error(Mix_GetError());
    }

    void play(int playCount) override { _output->play(*_chunk, playCount); }

    void stop() override {
        for (int channel = 0; channel < CHANNELS; ++channel) {
            if (!playsOn(channel))
                continue;
            Mix_GroupChannel(channel, ENDING_GROUP);
            Mix_FadeOutChannel(channel, STOP_MILLISECONDS);
        }
    }

    bool isPlaying() const override {
        for (int channel = 0; channel < CHANNELS; ++channel)
            if (playsOn(channel))
                return true;
        return false;
    }

private:
    bool playsOn(int channel) const {
        return Mix_GetChunk(channel) == _chunk.get() && Mix_Playing(channel) != 0 &&
               Mix_FadingChannel(channel) != MIX_FADING_OUT;
    }

    std::shared_ptr<Output> _output;
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> _chunk;
};

class SdlAudioDevice : public AudioDevice {
public:
    std::unique_ptr<Sound> decode(std::span<const std::uint8_t> mp3) override {
        return std::make_unique<SdlSound>(_output, mp3);
    }

    void setMuted(bool muted) override { Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME); }
    void setPaused(bool paused) override { _output->setPaused(paused); }

private:
    std::shared_ptr<Output> _output = std::make_shared<Output>();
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
