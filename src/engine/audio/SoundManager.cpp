/*
 * Keeps sounds by name, each with its play count, and passes requests on to them. Pause and mute
 * go to the device as a whole and touch no single sound; the flags here just record the last
 * request.
 */
#include "engine/audio/SoundManager.h"

#include "engine/runtime/Logger.h"
#include "engine/runtime/Singletons.h"

namespace engine {
namespace {

constexpr Logger logger{"SoundManager"};

}  // namespace

SoundManager& SoundManager::get() {
    return Singletons::require<SoundManager>();
}

SoundManager::SoundManager(std::unique_ptr<AudioDevice> device) : _device(std::move(device)) {}

void SoundManager::addSound(std::string name, std::unique_ptr<Sound> sound, int playCount) {
    // Assigning over an entry destroys the sound that it held.
    _sounds.insert_or_assign(std::move(name), Entry{std::move(sound), playCount});
}

bool SoundManager::hasSound(std::string_view name) const {
    return _sounds.contains(name);
}

void SoundManager::playSound(std::string_view name) {
    const auto found = _sounds.find(name);
    if (found == _sounds.end()) {
        logger.error("Unknown sound {0}", name);
        return;
    }
    const auto& [sound, playCount] = found->second;
    // Without this, each further call would layer another endless copy over the first. Such a call
    // emits no signal either.
    if (playCount == ENDLESS && sound->isPlaying())
        return;
    sound->play(playCount);
    // Hands out the map's own key, not the caller's text. `play` reports no failure, so this is
    // emitted even if no channel was free.
    played.emit(found->first);
}

void SoundManager::stopSound(std::string_view name) {
    if (const auto found = _sounds.find(name); found != _sounds.end())
        found->second.sound->stop();
}

bool SoundManager::isPlaying(std::string_view name) const {
    const auto found = _sounds.find(name);
    return found != _sounds.end() && found->second.sound->isPlaying();
}

void SoundManager::pauseAll() {
    _paused = true;
    _device->setPaused(true);
}

void SoundManager::resumeAll() {
    _paused = false;
    _device->setPaused(false);
}

void SoundManager::setMasterMute(bool mute) {
    _masterMute = mute;
    _device->setMuted(mute);
}

}  // namespace engine
