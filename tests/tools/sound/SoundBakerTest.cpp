/*
 * Bakes short recipes into an archive and checks what can be heard in it, or the message when a
 * recipe is at fault. Most tests decode the MP3s again and measure the waves, so the encoder's
 * losses are part of what is checked. The fixture's `bake` writes the recipe to one file in a
 * temporary folder, bakes that folder and returns the path of the archive.
 */
#include "bake/sound/SoundBaker.h"
#include "DecodedArchive.h"
#include "bake/sound/Filter.h"
#include "bake/sound/Meter.h"
#include "engine/codec/Zip.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numeric>

using namespace test;
using namespace testing;

namespace {

class SoundBaker : public Test {
protected:
    // The recipe becomes `a.sounds`, the name that the expected messages carry. The archive has
    // the same path each time, so a test that compares two must read the first before it bakes the
    // second.
    std::filesystem::path bake(std::string_view recipes) const {
        folder.write("source/a.sounds", recipes);
        return folder.write("out/sounds.zip", engine::asText(bake::bakeSounds(folder.path() / "source")));
    }

    // Qualified because GoogleTest has a `TempDir` too, and both namespaces are in use here.
    test::TempDir folder;
};

/// Counts the rising zero crossings of a tenth of a second.
double hertzAt(const Wave& wave, double seconds) {
    const auto start = static_cast<std::size_t>(seconds * SAMPLE_RATE);
    int cycles = 0;
    // `at` throws when the wave ends before the tenth of a second does.
    for (std::size_t i = start; i < start + SAMPLE_RATE / 10; ++i)
        cycles += wave.at(i) < 0 && wave.at(i + 1) >= 0;
    // One crossing more or less moves the result by 10 Hz, which is why the test below allows 11.
    return 10.0 * cycles;
}

TEST_F(SoundBaker, NotesSoundAtTheirTimeAndPitchThroughNestedPatches) {
    const Wave wave = decodeArchive(bake(R"(
        patch tone
          sine
        patch figure  // on the pitch that plays it
          play tone : x E5
        sound tune tempo=75
          play figure times=2 transpose=12 : A4*2
          play tone at=0.8 step=0.1 : C#6*2
    )"))
                          .at("tune.mp3")
                          .left;

    // A4 up 12 semitones is 880 Hz, and the figure's own E5 rises with it to 1319. The second play
    // is not transposed, so C#6 stays at 1109.
    const double expected[] = {880, 1319, 880, 1319, 1109};
    // Tempo 75 makes a step 60 / 75 / 4 = 0.2 seconds, and four of them lead up to the tone at
    // 0.8. Starting 0.05 late keeps the measured tenth inside its note.
    for (int note = 0; note < 5; ++note)
        EXPECT_NEAR(hertzAt(wave, 0.2 * note + 0.05), expected[note], 11) << note;
}

/// Through fourth-order filters: above `above` hertz, and below `below` unless it is 0.
Wave band(const Wave& wave, double above, double below = 0) {
    // Two second-order sections in a row make the fourth order. They keep state, so each call
    // starts with new ones.
    bake::Filter high[] = {{above, bake::Filter::FLAT}, {above, bake::Filter::FLAT}};
    bake::Filter low[] = {{below, bake::Filter::FLAT}, {below, bake::Filter::FLAT}};
    Wave result;
    for (const double sample : wave) {
        const double highs = high[1].process(high[0].process(sample).high).high;
        // With `below` at 0 the low-pass sections are left unused.
        result.push_back(below > 0 ? low[1].process(low[0].process(highs).low).low : highs);
    }
    return result;
}

// Multiplies the stretch with the one `lag` samples later, or with itself when `lag` is 0. The
// caller keeps `start + length + lag` within the wave.
double dot(const Wave& wave, std::size_t start, std::size_t length, std::size_t lag = 0) {
    return std::inner_product(wave.begin() + start, wave.begin() + start + length, wave.begin() + start + lag,
                              0.0);
}

// The "s" at either end is the speech's own hiss above 4 kHz, and under it the voice's noise rather than its
// tone.
TEST_F(SoundBaker, ASpokenHissIsNoiseAndAVowelTheVoicesTone) {
    const Wave wave = decodeArchive(bake("sound six\n saw say=\"Six.\" hz=110")).at("six.mp3").left;
    const Wave middle = band(wave, 2000, 4000);
    const Wave treble = band(wave, 4000);
    // 882 samples, or 20 ms; the period below is cut to 400 samples.
    constexpr std::size_t FRAME = SAMPLE_RATE / 50;
    constexpr std::size_t PERIOD = SAMPLE_RATE / 110;
    // How like itself the middle is a period later: 1 for a tone of 110 Hz, about 0 for noise.
    const auto likeness = [&](std::size_t start) {
        // Dividing by the energy of both stretches keeps loudness out of the likeness.
        return dot(middle, start, FRAME, PERIOD) /
               std::sqrt(dot(middle, start, FRAME) * dot(middle, start + PERIOD, FRAME));
    };

    int hisses = 0;
    std::size_t loudest = 0;
    // The bound leaves room for the period by which `likeness` looks ahead.
    for (std::size_t start = 0; start + FRAME + PERIOD < wave.size(); start += FRAME) {
        // More than half the energy above 4 kHz marks a hiss. A silent frame has 0 on both sides
        // and is passed over, so it never reaches the division.
        if (dot(treble, start, FRAME) > 0.5 * dot(wave, start, FRAME)) {
            ++hisses;
            EXPECT_LT(likeness(start), 0.4) << start;
        }
        // The loudest frame stands for the vowel.
        if (dot(wave, start, FRAME) > dot(wave, loudest, FRAME))
            loudest = start;
    }
    // Eight frames are 160 ms.
    EXPECT_GE(hisses, 8);  // of both
    EXPECT_GT(likeness(loudest), 0.6);
}

TEST_F(SoundBaker, ALoopedToneRunsThroughItsSeamUnbent) {
    // The tone starts at 0.101 and lasts 0.5, so it runs past the loop's end at 0.5, and the rest
    // has to come in at the start. At 200 Hz the loop holds 100 whole cycles.
    const Wave wave =
        decodeArchive(bake("sound hum loop=0.5\n sine hz=200 at=0.101 len=0.5 attack=0.1 release=0.1"))
            .at("hum.mp3")
            .left;
    ASSERT_EQ(wave.size(), SAMPLE_RATE / 2U);
    // Wraps the index, so the samples after the last are the first ones.
    const auto at = [&](std::size_t i) { return wave[i % wave.size()]; };
    for (std::size_t i = wave.size() - 50; i < wave.size() + 50; ++i)
        EXPECT_NEAR(at(i), (at(i - 1) + at(i + 1)) / 2, 0.001) << i;
}

// A sine of 1 kHz at full scale in both channels reads 0 LUFS on a broadcast meter. The thud under the second
// tone would pass the ceiling, and is pressed down rather than the whole sound turned down.
TEST_F(SoundBaker, SoundsReachTheirLoudnessWithoutPassingTheCeiling) {
    struct Case {
        const char* recipe;
        double loudness;
        double peak;  // in dBFS
    };
    // The first sound has room to spare, so its peak equals its loudness. The second must reach
    // -10 LUFS and still stop at the ceiling of -4 dBFS.
    const Case cases[] = {
        {"sound a loudness=-23\n sine hz=997 len=1", -23, -23},
        {"sound a loudness=-10\n sine hz=997 len=1 gain=0.4\n sine hz=60 len=0.05 release=0.02", -10, -4}};
    for (const auto& [recipe, loudness, peak] : cases) {
        SCOPED_TRACE(recipe);
        const DecodedSound sound = decodeArchive(bake(recipe)).at("a.mp3");
        const bake::Stereo audio{bake::Samples(sound.left.begin(), sound.left.end()),
                                 bake::Samples(sound.right.begin(), sound.right.end())};
        EXPECT_NEAR(bake::integratedLoudness(audio), loudness, 0.3);
        EXPECT_NEAR(bake::measure(audio).peak, peak, 0.3);
    }
}

TEST_F(SoundBaker, DecodingAnArchiveNamesItAndTheSoundThatCannotBeRead) {
    const std::string good = readFile(bake("sound a\n sine len=0.2"));
    // One readable entry comes first, so the message has to pick out the second.
    const engine::ZipEntry entries[] = {engine::readZip(engine::asBytes(good)).at(0),
                                        {"b.mp3", engine::toBytes(std::string_view("not a sound"))}};
    EXPECT_EQ(bake::decodeArchive(folder.write("good.zip", good)).at(0).name, "a.mp3");

    // The first three fail as archives and name just the file; the last opens and then fails at an
    // entry, which is named as well.
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {folder.path() / "missing.zip", "missing.zip: "},
        {folder.write("text.zip", "not a zip"), "text.zip: "},
        {folder.write("cut.zip", good.substr(0, good.size() / 2)), "cut.zip: "},
        {folder.write("damaged.zip", engine::asText(engine::writeZip(entries))), "damaged.zip: b.mp3: "}};
    for (const auto& [archive, message] : cases)
        EXPECT_THAT(([&, path = archive] { bake::decodeArchive(path); }),
                    ThrowsMessage<std::runtime_error>(HasSubstr(message)));
}

TEST_F(SoundBaker, AMixRuleThatTheSoundsBreakFailsTheBakeNamingTheWorstPair) {
    const std::string sounds = R"(
        sound step_1 loudness=-32
          sine len=0.2
        sound step_2 loudness=-30
          sine len=0.2
        sound music loudness=-24 loop=1
          sine hz=220 len=1
        group steps step_*
        group music music
    )";  // the rule goes on the last line
    // By -8 is just met, since -32 is 8 below -24. By -7 fails for `step_1` alone. The other way
    // round, `step_2` is the nearer at 6 LU. Without `by` both steps fall short, and `step_1`
    // falls shorter.
    const std::pair<const char*, const char*> cases[] = {
        {"mix steps over music by=-8", nullptr},
        {"mix steps over music by=-7",
         "step_1 at -32.00 LUFS must be at most 7 LU quieter than music at -24.00"},
        {"mix music over steps by=7",
         "music at -24.00 LUFS must be at least 7 LU louder than step_2 at -30.00"},
        {"mix steps over music", "step_1 at -32.00 LUFS must be at least as loud as music at -24.00"}};
    for (const auto& [rule, message] : cases) {
        SCOPED_TRACE(rule);
        const auto baking = [&, text = sounds + rule] { bake(text); };
        // No message means that the bake must succeed.
        if (message)
            EXPECT_THAT(baking,
                        ThrowsMessage<std::runtime_error>(HasSubstr(std::string("a.sounds:10: ") + message)));
        else
            EXPECT_NO_THROW(baking());
    }
}

// Speech is left out: it repeats only from one process to the next.
TEST_F(SoundBaker, BakesTheSameBytesEveryTime) {
    // Noise, a room, an echo and a loop, so that anything drawn at random or carried over would
    // show.
    const char* recipes =
        "sound a room=0.3\n noise decay=0.2\nsound b\n noise echo=0.5\nsound c loop=1\n saw hz=A2";
    const std::string first = readFile(bake(recipes));
    // `EXPECT_TRUE` keeps a mismatch from printing two binary archives.
    EXPECT_TRUE(first == readFile(bake(recipes)));
}

TEST_F(SoundBaker, FaultsNameTheFileTheLineAndTheCause) {
    // The number is the line at fault. Silence and excess length are found once a sound is
    // complete, yet the first is reported at the sound's own line and the second at the play that
    // causes it: with steps of 200 seconds, its note starts at 600.
    const std::pair<const char*, const char*> cases[] = {
        {"sine", "1: 'sound' or 'patch' must come first"},
        {"sound a\n sinus", "2: unknown word 'sinus'"},
        {"sound a\n sine dekay=1", "2: unknown setting 'dekay'"},
        {"sound a\n sine hz=H4", "2: 'H4' is neither a number nor a note"},
        {"sound a\n sine hz=440>0", "2: '440>0' must stay above 0"},
        {"sound a\n sine len=1e9", "2: 'len' must lie between"},
        {"sound a\n saw say=\"Hi", "2: a quotation is not closed"},
        {"patch p\n play p", "2: no patch 'p' comes before this one"},
        {"patch p\nsound a\n play p : C4*16\n | C4*15 |", "4: a bar line stands 15 steps into bar 2"},
        {"sound a\n sine\nsound a", "3: the sound 'a' is already at"},
        {"\nsound a\n sine gain=0", "2: the sound is silent"},
        {"patch p\n sine\nsound a\n play p step=200 : . . x", "3: the sound is too long"},
        {"group g", "1: the group 'g' names no sound"},
        {"sound a\n sine\ngroup g a b*", "3: 'b*' matches no sound"},
        {"sound a\n sine\ngroup g a\ngroup g a*", "4: the group 'g' is already at"},
        {"sound a\n sine\ngroup g a\nmix g over h", "4: there is no group 'h'"},
        {"mix a b", "1: 'over' is missing"},
        {"mix over b", "1: groups must stand before and after 'over'"},
        {"sound a\ngroup g a\n sine", "3: 'sound' or 'patch' must come first"}};
    // The expected text begins at the file's name, so a wrong line number fails as surely as a
    // wrong cause.
    for (const auto& [recipes, message] : cases)
        EXPECT_THAT(([&, text = recipes] { bake(text); }),
                    ThrowsMessage<std::runtime_error>(HasSubstr(std::string("a.sounds:") + message)));
}

}  // namespace
