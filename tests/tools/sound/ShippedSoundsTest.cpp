/*
 * Checks the sounds in the package's archive as listeners would meet them: level, start and end,
 * likeness, balance, loop seams and streaming. The fixture decodes the archive through SDL_mixer,
 * and most tests measure those waves with the small helpers above it. The last two take the waves
 * as the reference for the engine's own decoder and stream, while the test of the mix reads the
 * archive through the baker's code.
 */
#include "DecodedArchive.h"
#include "bake/sound/Filter.h"
#include "bake/sound/Headroom.h"
#include "engine/audio/Mp3Decoding.h"
#include "engine/audio/Mp3Stream.h"
#include "engine/codec/Zip.h"
#include "support/Folders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <span>

using namespace test;

namespace {

using Stretch = std::span<const double>;

// Whole samples: 44, so 5 of them are 220 samples.
constexpr std::size_t MILLISECOND = SAMPLE_RATE / 1000;

/// In seconds.
const std::map<std::string, double> LOOP_LENGTHS{{"electro_trap_idle_1.mp3", 2},
                                                 {"electro_trap_idle_2.mp3", 1.6},
                                                 {"jetpack_working_loop_1.mp3", 1.5},
                                                 {"jetpack_working_loop_2.mp3", 1.25},
                                                 {"moving_trap_idle_1.mp3", 1.6},
                                                 {"moving_trap_idle_2.mp3", 1.2},
                                                 {"zoddy_action_5_m.mp3", 32 * 4 * 60.0 / 152},
                                                 {"zoddy_menu_6_1.mp3", 20 * 4 * 60.0 / 96}};

// `max` compares by size but returns the sample with its sign, hence the outer `abs`. The wave
// must not be empty.
double peak(Stretch wave) {
    return std::abs(std::ranges::max(wave, {}, [](double sample) { return std::abs(sample); }));
}

// Stops at the end of the shorter wave, so sounds of different lengths can be compared.
double dot(Stretch a, Stretch b) {
    return std::inner_product(a.begin(), a.begin() + std::ssize(a.size() < b.size() ? a : b), b.begin(), 0.0);
}

double energy(Stretch wave) {
    return dot(wave, wave);
}

/// The second difference, which a click makes large.
Wave bends(Stretch wave) {
    Wave result;
    // Written as `i + 1 < size` so that an empty wave does not wrap below zero; fewer than three
    // samples give an empty result.
    for (std::size_t i = 1; i + 1 < wave.size(); ++i)
        result.push_back(wave[i - 1] - 2 * wave[i] + wave[i + 1]);
    return result;
}

class ShippedSounds : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the archive is decoded again every time.
    const std::map<std::string, DecodedSound> sounds = decodeArchive(packageDir() / "sounds/sounds.zip");
};

TEST_F(ShippedSounds, NoneIsSilentNoneClipsAndEffectsStartAtOnceAndEndQuietly) {
    // An archive without entries would otherwise pass the loop below unseen.
    ASSERT_FALSE(sounds.empty());
    for (const auto& [name, sound] : sounds) {
        SCOPED_TRACE(name);
        for (const Stretch wave : {Stretch(sound.left), Stretch(sound.right)}) {
            EXPECT_GT(peak(wave), 0.05);
            EXPECT_LT(peak(wave), 0.9);
            // Loops are left out of the checks of start and end: what counts for them is the seam,
            // which has a test of its own.
            if (LOOP_LENGTHS.contains(name))
                continue;
            // No silence may delay an effect: one that peaks at 0.5 must pass 0.015 within its
            // first 220 samples.
            EXPECT_GT(peak(wave.first(5 * MILLISECOND)), 0.03 * peak(wave));
            // Ends within about 32 steps of 16-bit zero, so that stopping makes no click.
            EXPECT_LT(peak(wave.last(MILLISECOND)), 0.001);
        }
    }
}

TEST_F(ShippedSounds, NoTwoAreAlikeEvenAtAnotherVolume) {
    for (auto a = sounds.begin(); a != sounds.end(); ++a) {
        // Starting after `a` takes each pair once and keeps a sound from meeting itself.
        for (auto b = std::next(a); b != sounds.end(); ++b) {
            const auto opening = [](const Wave& wave) {
                return Stretch(wave).first(std::min<std::size_t>(wave.size(), SAMPLE_RATE / 2));
            };
            const Stretch first = opening(a->second.left);
            const Stretch second = opening(b->second.left);
            // Dividing by both energies cancels the volume: a copy at twice the level still gives
            // 2E / sqrt(E * 4E) = 1.
            EXPECT_LT(dot(first, second) / std::sqrt(energy(first) * energy(second)), 0.9)
                << a->first << " and " << b->first;
        }
    }
}

TEST_F(ShippedSounds, FrequentSoundsSitWellUnderRareOnes) {
    for (const char* frequent : {"robot_step_1.mp3", "pickup_coin_1.mp3", "robot_shoot_1.mp3"})
        for (const char* rare : {"robot_hit_1.mp3", "pickup_star_1.mp3", "go!.mp3"})
            EXPECT_LT(4 * energy(sounds.at(frequent).left), energy(sounds.at(rare).left))
                << frequent << " and " << rare;
}

// A phone's speaker plays next to nothing below 80 Hz, so that a hum down there would leave only its clicks.
TEST_F(ShippedSounds, KeepMostOfTheirEnergyWhereAPhoneCanPlayIt) {
    for (const auto& [name, sound] : sounds) {
        // An eighth-order Butterworth low-pass, which finds the share of the spectrum below 80 Hz within a
        // few points; two flat sections would count a hum at 65 Hz at half its energy.
        std::array<bake::Filter, 4> sections;
        // Gives the sections the Q values 0.51, 0.60, 0.90 and 2.56. Only together do they make
        // the flat passband and steep edge.
        for (std::size_t k = 0; k < sections.size(); ++k)
            sections[k].tune(80, 0.5 / std::cos((2 * k + 1) * std::numbers::pi / 16));
        double low = 0;
        for (double sample : sound.left) {
            // Each section takes the output of the one before and keeps its state from sample to
            // sample, so the order of the loops matters. The sections are new for each sound, so
            // nothing rings over from the last.
            for (bake::Filter& section : sections)
                sample = section.process(sample).low;
            low += sample * sample;
        }
        EXPECT_LT(low, 0.25 * energy(sound.left)) << name;
    }
}

// As often as before the mix was set in order; the music and what is loud already must not take up the room.
TEST(ShippedMix, MusicAndTwoEffectsRarelyPassFullScale) {
    const auto over =
        bake::meetingsOverFullScale(bake::decodeArchive(packageDir() / "sounds/sounds.zip"), 3000);
    // There is no count without both music and an effect, and the next line needs one.
    ASSERT_TRUE(over);
    EXPECT_LE(*over, 2U);
}

TEST_F(ShippedSounds, LoopsJoinWithoutGapOrClick) {
    constexpr std::size_t SIDE = 100 * MILLISECOND;
    for (const auto& [name, seconds] : LOOP_LENGTHS) {
        SCOPED_TRACE(name);
        const Wave& wave = sounds.at(name).left;
        // Rounded, because a loop need not last a whole number of samples: 32 * 4 * 60 / 152
        // seconds make 2228210.5, so 2228211.
        ASSERT_EQ(std::ssize(wave), std::lround(seconds * SAMPLE_RATE));

        // The last 4400 samples followed by the first 4400, as a repeat plays them; the seam lies
        // at index `SIDE`.
        Wave joint(wave.end() - SIDE, wave.end());
        joint.insert(joint.end(), wave.begin(), wave.begin() + SIDE);
        const Stretch before = Stretch(joint).subspan(SIDE - 10 * MILLISECOND, 10 * MILLISECOND);
        const Stretch after = Stretch(joint).subspan(SIDE, 10 * MILLISECOND);
        // The quieter of the two sides decides, so a gap on either one fails.
        EXPECT_GT(std::min(peak(before), peak(after)), 0.03 * peak(wave));
        // Four samples around the seam give the two bends that reach across it. If one of them
        // were the sharpest of the whole stretch, the two peaks would be equal and the check would
        // fail.
        EXPECT_LT(peak(bends(Stretch(joint).subspan(SIDE - 2, 4))), 0.7 * peak(bends(joint)));
    }
}

TEST_F(ShippedSounds, TheGamesOwnDecodeGivesTheMixersSamples) {
    for (const engine::ZipEntry& entry :
         engine::readZip(engine::asBytes(readFile(packageDir() / "sounds/sounds.zip")))) {
        SCOPED_TRACE(entry.name);
        const DecodedSound& mixers = sounds.at(entry.name);
        const std::vector<std::int16_t> decoded = engine::decodeMp3(entry.data, SAMPLE_RATE);
        ASSERT_EQ(decoded.size(), 2 * mixers.left.size());
        // Counted rather than checked one by one, so a mismatch gives one line instead of
        // thousands. Dividing by 32768 is exact in doubles, so equality is fair.
        std::size_t wrong = 0;
        for (std::size_t frame = 0; frame < mixers.left.size(); ++frame)
            wrong += decoded[2 * frame] / 32768.0 != mixers.left[frame] ||
                     decoded[2 * frame + 1] / 32768.0 != mixers.right[frame];
        EXPECT_EQ(wrong, 0U);
    }
}

TEST_F(ShippedSounds, StreamedMusicRepeatsItsWholeDecodeToTheSample) {
    const auto archive = engine::readZip(engine::asBytes(readFile(packageDir() / "sounds/sounds.zip")));
    for (const char* name : {"zoddy_action_5_m.mp3", "zoddy_menu_6_1.mp3"}) {
        const DecodedSound& whole = sounds.at(name);
        const std::size_t frames = whole.left.size();
        engine::Mp3Stream stream(
            std::make_shared<const engine::Bytes>(engine::findEntry(archive, name)->data), SAMPLE_RATE);
        ASSERT_EQ(stream.frames(), std::ssize(whole.left)) << name;

        // Two rounds must end in silence, and -1 goes on without end. The second start also has to
        // rewind a stream that was already read past its end.
        for (const int rounds : {2, -1}) {
            SCOPED_TRACE(std::string(name) + " for " + std::to_string(rounds) + " rounds");
            stream.start(rounds);
            // In the mixer's pieces and in odd ones, over both seams and into the silence after them.
            std::vector<std::int16_t> streamed(2 * (2 * frames + SAMPLE_RATE));
            for (std::size_t at = 0, piece = 0; at < streamed.size(); ++piece) {
                // Odd pieces hold 1024 samples and even ones 2, 6, 10 and so on up to 1994. As the
                // sizes are even, no piece splits a stereo pair.
                const std::size_t size =
                    std::min(streamed.size() - at, piece % 2 ? 1024 : 2 * (piece % 997 + 1));
                stream.read(std::span(streamed).subspan(at, size));
                at += size;
            }

            std::size_t wrong = 0;
            for (std::size_t frame = 0; frame < streamed.size() / 2; ++frame) {
                // Past the second round a finite stream gives zeros, while an endless one is by
                // then in its third round.
                const bool silent = rounds > 0 && frame >= 2 * frames;
                const double left = silent ? 0 : whole.left[frame % frames];
                const double right = silent ? 0 : whole.right[frame % frames];
                wrong += streamed[2 * frame] / 32768.0 != left || streamed[2 * frame + 1] / 32768.0 != right;
            }
            EXPECT_EQ(wrong, 0U);
        }
    }
}

}  // namespace
