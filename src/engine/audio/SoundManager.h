#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/runtime/Signal.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// Plays sounds by name. The host makes it a singleton, with the device of its choice.
class SoundManager {
public:
    static constexpr int ENDLESS = -1;

    static SoundManager& get();

    explicit SoundManager(std::unique_ptr<AudioDevice> device);

    /// Shared, because a worker may still be decoding when the manager goes.
    const std::shared_ptr<AudioDevice>& device() const { return _device; }

    /// Replaces a sound of the same name.
    void addSound(std::string name, std::unique_ptr<Sound> sound, int playCount);
    bool hasSound(std::string_view name) const;

    /// An endless sound that is playing just plays on; other sounds overlap. Allocates nothing.
    /// An unknown name is logged and ignored.
    void playSound(std::string_view name);
    void stopSound(std::string_view name);
    bool isPlaying(std::string_view name) const;

    /// Also holds back the sounds that start before `resumeAll`.
    void pauseAll();
    void resumeAll();
    bool paused() const { return _paused; }

    /// Muted sounds keep their time, so the music is heard again when the mute ends.
    bool masterMute() const { return _masterMute; }
    void setMasterMute(bool mute);

    /// The name of each sound as it starts, muted or not.
    Signal<std::string_view> played;

private:
    struct Entry {
        std::unique_ptr<Sound> sound;
        int playCount;
    };

    std::shared_ptr<AudioDevice> _device;
    std::map<std::string, Entry, std::less<>> _sounds;
    bool _paused = false;
    bool _masterMute = false;
};

}  // namespace engine
