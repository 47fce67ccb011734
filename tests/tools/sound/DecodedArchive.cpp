/*
 * Unpacks a zip of sounds and decodes each entry through SDL_mixer into waves of doubles. The
 * mixer is open just for the length of the call, as the loader converts to the open device's
 * format.
 */
#include "DecodedArchive.h"

#include "engine/codec/Zip.h"
#include "support/Folders.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <stdexcept>

namespace test {
namespace {

DecodedSound decode(const engine::ZipEntry& entry) {
    Mix_Chunk* chunk =
        Mix_LoadWAV_RW(SDL_RWFromConstMem(entry.data.data(), static_cast<int>(entry.data.size())), 1);
    if (!chunk)
        throw std::runtime_error(entry.name + ": " + Mix_GetError());
    const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
    DecodedSound sound;
    // `alen` counts bytes. The device was opened with two channels of 16 bits, so left and right
    // samples alternate.
    for (std::size_t i = 0; i < chunk->alen / sizeof(Sint16); ++i)
        (i % 2 == 0 ? sound.left : sound.right).push_back(samples[i] / 32768.0);
    Mix_FreeChunk(chunk);
    return sound;
}

}  // namespace

std::map<std::string, DecodedSound> decodeArchive(const std::filesystem::path& zipFile) {
    // The dummy driver lets the decoding run on a machine without sound hardware.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 2, 512, nullptr, 0) != 0)
        throw std::runtime_error(Mix_GetError());
    std::map<std::string, DecodedSound> sounds;
    for (const engine::ZipEntry& entry : engine::readZip(engine::asBytes(readFile(zipFile))))
        sounds[entry.name] = decode(entry);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
    return sounds;
}

}  // namespace test
