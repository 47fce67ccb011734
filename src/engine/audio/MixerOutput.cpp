/*
 * Owns the SDL_mixer device and shares out its channels. A caller takes a channel with
 * `takeChannel` and plays on it with `start`; from then on a sound is known only by the address of
 * its chunk, which `stop` and `isPlaying` look for on every channel. Groups record which channels
 * may be taken from a running sound.
 */
#include "engine/audio/MixerOutput.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace engine {
namespace {

/// 12 ms, less than a frame.
constexpr int BUFFER_SAMPLES = 512;
constexpr int CHANNELS = 32;
/// A sound that is cut off dead clicks.
constexpr int STOP_MILLISECONDS = 50;

// SDL_mixer reads -1 as every channel, or as any group.
constexpr int ANY_CHANNEL = -1;
constexpr int ENDING_GROUP = 0;
constexpr int ENDLESS_GROUP = 1;

void quit() {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace

MixerOutput::MixerOutput() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw std::runtime_error(SDL_GetError());
    if (Mix_Init(MIX_INIT_MP3) == 0 ||
        Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_SAMPLES, nullptr, 0) != 0) {
        // Copied before `quit`, as shutting down may overwrite the library's error text.
        const std::string cause = Mix_GetError();
        quit();
        throw std::runtime_error(cause);
    }
    Mix_AllocateChannels(CHANNELS);
    Mix_MasterVolume(MIX_MAX_VOLUME);
}

MixerOutput::~MixerOutput() {
    // The device is closed before the libraries beneath it shut down.
    Mix_CloseAudio();
    quit();
}

int MixerOutput::takeChannel() {
    const int free = Mix_GroupAvailable(ANY_CHANNEL);
    if (free >= 0)
        return free;
    // With all 32 channels busy, the oldest sound of the ending group gives way. If all of them
    // are endless, this is -1 and nothing is halted.
    const int oldest = Mix_GroupOldest(ENDING_GROUP);
    if (oldest >= 0)
        Mix_HaltChannel(oldest);
    return oldest;
}

void MixerOutput::start(int channel, Mix_Chunk& chunk, int loops, bool endless, int milliseconds) const {
    // Set on every start, since a channel keeps its group and volume from the sound before.
    Mix_GroupChannel(channel, endless ? ENDLESS_GROUP : ENDING_GROUP);
    Mix_Volume(channel, MIX_MAX_VOLUME);
    Mix_PlayChannelTimed(channel, &chunk, loops, milliseconds);
    // `Mix_Pause` on all channels reaches only those playing at the time, so a sound started
    // during a pause is paused by itself.
    if (_paused)
        Mix_Pause(channel);
}

void MixerOutput::setPaused(bool paused) {
    _paused = paused;
    if (paused)
        Mix_Pause(ANY_CHANNEL);
    else
        Mix_Resume(ANY_CHANNEL);
}

void MixerOutput::stop(const Mix_Chunk& chunk) {
    for (int channel = 0; channel < CHANNELS; ++channel) {
        if (!playsOn(channel, chunk))
            continue;
        // A fading endless sound will end by itself, so `takeChannel` may now have its channel.
        Mix_GroupChannel(channel, ENDING_GROUP);
        Mix_FadeOutChannel(channel, STOP_MILLISECONDS);
    }
}

bool MixerOutput::isPlaying(const Mix_Chunk& chunk) {
    for (int channel = 0; channel < CHANNELS; ++channel)
        if (playsOn(channel, chunk))
            return true;
    return false;
}

// A channel remembers its last chunk after the sound is over, hence the check that it still plays,
// which also holds for a paused one. Leaving out fading channels keeps a second `stop` from fading
// them again.
bool MixerOutput::playsOn(int channel, const Mix_Chunk& chunk) {
    return Mix_GetChunk(channel) == &chunk && Mix_Playing(channel) != 0 &&
           Mix_FadingChannel(channel) != MIX_FADING_OUT;
}

}  // namespace engine
