#pragma once

#include "engine/codec/Bytes.h"

#include <cstdint>
#include <memory>
#include <span>

namespace engine {

/// A sound, decoded or decoded as it plays.
class Sound {
public:
    virtual ~Sound() = default;

    /// Starts another instance that plays `playCount` times, or without end for -1.
    virtual void play(int playCount) = 0;
    /// Ends all instances.
    virtual void stop() = 0;
    /// True while an instance has not ended, be it paused or muted.
    virtual bool isPlaying() const = 0;
};

/// The back end of the sound manager.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// May be called from any thread, from several at once. Throws `std::runtime_error` with the cause when
    /// the bytes are no MP3.
    virtual std::unique_ptr<Sound> decode(std::span<const std::uint8_t> mp3) = 0;
    /// Keeps the bytes and decodes them as the sound plays, into a buffer of the mixer's size: for music,
    /// which takes ten times the memory decoded. Loops join as exactly as those of a decoded sound. May be
    /// called from any thread, and throws as `decode`.
    virtual std::unique_ptr<Sound> stream(Bytes mp3) = 0;

    /// Muted sounds run on unheard, and paused ones stand still. Both hold for sounds started later, too.
    virtual void setMuted(bool muted) = 0;
    virtual void setPaused(bool paused) = 0;
};

/// The system's default output, or the null device when there is none.
std::unique_ptr<AudioDevice> openAudioDevice();

/// Makes no sound: an endless sound plays until it is stopped, and any other is over at once.
std::unique_ptr<AudioDevice> openNullAudioDevice();

}  // namespace engine
