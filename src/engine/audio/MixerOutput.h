#pragma once

#include <SDL_mixer.h>

namespace engine {

/// The open mixer, shared by the device and its sounds. All but the constructor run on the game thread.
class MixerOutput {
public:
    /// That of the baked sounds: resampling each sound on its own would put a seam into the loops.
    static constexpr int SAMPLE_RATE = 44100;

    MixerOutput();
    ~MixerOutput();

    MixerOutput(const MixerOutput&) = delete;
    MixerOutput& operator=(const MixerOutput&) = delete;

    /// A free channel, else that of the oldest sound that would end anyway, which is halted; -1 for none.
    /// Effects registered on it now stay with the next `start`.
    static int takeChannel();

    /// Plays `chunk` on a channel from `takeChannel`, `loops` more times or without end for -1, for at most
    /// `milliseconds` unless that is -1. An `endless` sound keeps its channel until it is stopped.
    void start(int channel, Mix_Chunk& chunk, int loops, bool endless, int milliseconds = -1) const;

    void setPaused(bool paused);

    /// Fades out every instance of `chunk`.
    static void stop(const Mix_Chunk& chunk);
    /// Whether an instance of `chunk` plays and is not fading out.
    static bool isPlaying(const Mix_Chunk& chunk);

private:
    static bool playsOn(int channel, const Mix_Chunk& chunk);

    bool _paused = false;
};

}  // namespace engine
