/*
 * Stands in for a real output: it accepts sounds and plays none of them. Decoding checks only the
 * opening bytes, then hands back a sound whose whole state is one flag.
 */
#include "engine/audio/AudioDevice.h"

#include <stdexcept>

namespace engine {
namespace {

class NullSound : public Sound {
public:
    // A finite count leaves the flag as it was, since nothing here would end it later; a negative
    // one sets it until `stop`.
    void play(int playCount) override { _playing = _playing || playCount < 0; }
    void stop() override { _playing = false; }
    bool isPlaying() const override { return _playing; }

private:
    bool _playing = false;
};

bool startsLikeMp3(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 3)
        return false;
    // FF FB passes as a frame start, FF D8 does not.
    const bool frame = bytes[0] == 0xFF && bytes[1] >= 0xE0;
    return frame || (bytes[0] == 'I' && bytes[1] == 'D' && bytes[2] == '3');
}

class NullAudioDevice : public AudioDevice {
public:
    std::unique_ptr<Sound> decode(std::span<const std::uint8_t> mp3) override {
        if (!startsLikeMp3(mp3))
            throw std::runtime_error("not an MP3 file");
        return std::make_unique<NullSound>();
    }

    std::unique_ptr<Sound> stream(Bytes mp3) override { return decode(mp3); }

    void setMuted(bool) override {}
    void setPaused(bool) override {}
};

}  // namespace

std::unique_ptr<AudioDevice> openNullAudioDevice() {
    return std::make_unique<NullAudioDevice>();
}

}  // namespace engine
