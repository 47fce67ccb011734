/*
 * Compares the engine's MP3 decoder with SDL_mixer's on a tone that LAME encodes on the spot. The
 * encoded bytes go to both decoders, whose samples must be equal. The mixer has to be open at
 * 44100 Hz in stereo first, since its loader converts to the device's format.
 */
#include "engine/audio/Mp3Decoding.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>
#include <lame/lame.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>

namespace {

constexpr int MIXER_RATE = 44100;

/// A second of a falling tone, as an encoder makes it, tag and all.
std::vector<std::uint8_t> encodeTone(int channels, int rate) {
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> encoder(lame_init(), lame_close);
    lame_set_num_channels(encoder.get(), channels);
    lame_set_mode(encoder.get(), channels == 1 ? MONO : JOINT_STEREO);
    lame_set_in_samplerate(encoder.get(), rate);
    lame_set_out_samplerate(encoder.get(), rate);
    if (lame_init_params(encoder.get()) < 0)
        throw std::runtime_error("the encoder refuses the format");
    std::vector<float> left(static_cast<std::size_t>(rate));
    std::vector<float> right(left.size());
    for (std::size_t i = 0; i < left.size(); ++i) {
        const double seconds = static_cast<double>(i) / rate;
        // The phase (880 - 300t)t has the slope 880 - 600t, so the pitch falls from 880 to 280 Hz.
        left[i] = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * (880 - 300 * seconds) * seconds));
        // Turned over and halved, so the channels of a stereo file differ.
        right[i] = -left[i] / 2;
    }
    // For 44100 samples this is 104584 bytes, with room for the flush.
    std::vector<std::uint8_t> mp3(left.size() * 2 + 16384);
    int size =
        lame_encode_buffer_ieee_float(encoder.get(), left.data(), right.data(), static_cast<int>(left.size()),
                                      mp3.data(), static_cast<int>(mp3.size()));
    // The encoder still holds back its last samples; they go behind what is already written.
    size += lame_encode_flush(encoder.get(), mp3.data() + size, static_cast<int>(mp3.size()) - size);
    mp3.resize(static_cast<std::size_t>(size));
    // The tag's frame at the start can be filled in only after the flush, when the length is
    // known. It overwrites the bytes there and tells a decoder how much padding to cut.
    lame_get_lametag_frame(encoder.get(), mp3.data(), mp3.size());
    return mp3;
}

std::vector<std::int16_t> mixersDecode(const std::vector<std::uint8_t>& mp3) {
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(mp3.data(), static_cast<int>(mp3.size())), 1);
    if (!chunk)
        throw std::runtime_error(Mix_GetError());
    const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    std::vector<std::int16_t> decoded(samples, samples + chunk->alen / sizeof(std::int16_t));
    Mix_FreeChunk(chunk);
    return decoded;
}

/// The baked sounds are all stereo at the mixer's rate, which the shipped sounds show.
TEST(Mp3Decoding, AFileOfOneChannelGivesTheMixersSamplesAndOneAtAnotherRateIsRefused) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(Mix_OpenAudioDevice(MIXER_RATE, AUDIO_S16SYS, 2, 512, nullptr, 0), 0) << Mix_GetError();
    const std::vector<std::uint8_t> mono = encodeTone(1, MIXER_RATE);
    const std::vector<std::int16_t> decoded = engine::decodeMp3(mono, MIXER_RATE);
    // One channel is doubled into two, and the encoder's padding is gone: exactly a second
    // remains.
    EXPECT_EQ(decoded.size(), 2U * MIXER_RATE);
    EXPECT_EQ(decoded, mixersDecode(mono));
    // The whole message is compared, so a failure of the encoder, which throws the same type,
    // cannot pass for the refusal.
    for (const int channels : {1, 2})
        EXPECT_THAT(
            [&] { engine::decodeMp3(encodeTone(channels, 48000), MIXER_RATE); },
            testing::ThrowsMessage<std::runtime_error>(testing::StrEq("sampled at 48000 Hz, not 44100")));
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
}

}  // namespace
