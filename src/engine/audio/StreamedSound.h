#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/audio/MixerOutput.h"
#include "engine/audio/Mp3Stream.h"

#include <array>
#include <atomic>

namespace engine {

/// A sound that keeps its MP3 bytes and decodes them as it plays. Each instance plays a silent chunk on a
/// channel of the mixer, and an effect on that channel puts the decoded samples in its place. So an instance
/// pauses, fades, mutes and holds its channel as a decoded sound does, and a paused or muted one keeps its
/// time.
class StreamedSound : public Sound {
public:
    /// Throws `std::runtime_error` with the cause when the bytes are no MP3.
    StreamedSound(std::shared_ptr<MixerOutput> output, Bytes mp3);
    ~StreamedSound() override;

    void play(int playCount) override;
    void stop() override { MixerOutput::stop(*_silence); }
    bool isPlaying() const override { return MixerOutput::isPlaying(*_silence); }

private:
    /// The decoder of one instance, and its channel while it plays; the mixer clears that when it is done.
    struct Voice {
        explicit Voice(std::shared_ptr<const Bytes> mp3) : stream(std::move(mp3), MixerOutput::SAMPLE_RATE) {}

        Mp3Stream stream;
        std::atomic<int> channel = -1;
    };

    static void mix(int channel, void* samples, int bytes, void* voice);
    static void release(int channel, void* voice);

    Voice& freeVoice();

    std::shared_ptr<MixerOutput> _output;
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> _silence;
    /// One may fade out while the other starts; a third start cuts the older one short.
    std::array<std::unique_ptr<Voice>, 2> _voices;
};

}  // namespace engine
