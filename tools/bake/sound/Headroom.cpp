/*
 * Estimates how often music and two effects add up to more than 16 bits hold, by trying random
 * meetings. Sounds are sorted into music and effects by length, and each meeting is then added up
 * sample by sample until one passes the limit.
 */
#include "bake/sound/Headroom.h"

#include <random>

namespace bake {
namespace {

/// The greatest sample of 16 bits, the form in which the game mixes.
constexpr float FULL_SCALE = 32767.0F / 32768;

// The left channel stands for both, which must be equally long.
std::size_t lengthOf(const DecodedSound& sound) {
    return sound.audio[0].size();
}

bool passesFullScale(const DecodedSound& music, std::size_t from, const DecodedSound& first,
                     const DecodedSound& second, std::size_t delay) {
    const std::size_t end = std::max(lengthOf(first), delay + lengthOf(second));
    for (std::size_t i = 0; i < end; ++i) {
        for (std::size_t channel = 0; channel < 2; ++channel) {
            // The track starts over at its end, so an effect may run across the seam.
            float sum = music.audio[channel][(from + i) % lengthOf(music)];
            if (i < lengthOf(first))
                sum += first.audio[channel][i];
            if (i >= delay && i - delay < lengthOf(second))
                sum += second.audio[channel][i - delay];
            // The limits differ because 16 bits reach from -32768, exactly -1, to 32767.
            if (sum > FULL_SCALE || sum < -1)
                return true;
        }
    }
    return false;
}

}  // namespace

std::optional<std::size_t> meetingsOverFullScale(std::span<const DecodedSound> sounds, std::size_t meetings) {
    std::vector<const DecodedSound*> music;
    std::vector<const DecodedSound*> effects;
    for (const DecodedSound& sound : sounds)
        if (lengthOf(sound) > 0)
            (lengthOf(sound) > samplesIn(MUSIC_LENGTH) ? music : effects).push_back(&sound);
    if (music.empty() || effects.empty())
        return std::nullopt;

    // Drawn by remainders, which are the same with every standard library.
    std::mt19937 random(1);
    std::size_t over = 0;
    for (std::size_t meeting = 0; meeting < meetings; ++meeting) {
        // The draws stand in separate statements to fix their order; changing the order changes
        // the count for the same seed.
        const DecodedSound& track = *music[random() % music.size()];
        const DecodedSound& first = *effects[random() % effects.size()];
        const DecodedSound& second = *effects[random() % effects.size()];
        const std::size_t from = random() % lengthOf(track);
        // The delay is less than the first effect's length, so the second starts while the first
        // sounds.
        over += passesFullScale(track, from, first, second, random() % lengthOf(first));
    }
    return over;
}

}  // namespace bake
