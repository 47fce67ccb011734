/*
 * Builds a Voice from the fields of a recipe line. readVoice looks up the wave, then lets one
 * function for each group of fields fill in its part; a field that is not given leaves a default
 * or an empty optional. Speech is synthesised here already, so a Voice carries finished samples
 * and rendering it needs no speech library.
 */
#include "bake/sound/VoiceReader.h"

#include "bake/sound/Filter.h"
#include "bake/sound/Speech.h"

#include <stdexcept>

namespace bake {
namespace {

constexpr auto LINEAR = Contour::Scale::Linear;
// For frequencies, the pitch ratio and the rate of the wobble; the other contours here are LINEAR.
constexpr auto RATIO = Contour::Scale::Ratio;

/// The shortest fade that does not click.
constexpr double SHORTEST = 0.0005;

constexpr std::pair<std::string_view, Wave> WAVES[] = {{"sine", Wave::Sine},
                                                       {"triangle", Wave::Triangle},
                                                       {"saw", Wave::Saw},
                                                       {"square", Wave::Square},
                                                       {"noise", Wave::Noise}};

Wave waveNamed(std::string_view name) {
    for (const auto& [known, wave] : WAVES)
        if (known == name)
            return wave;
    throw std::invalid_argument("unknown word '" + std::string(name) + "'");
}

void readOscillator(RecipeLine& line, Voice& voice) {
    // When this stays empty, the Synth takes the pitch of the note. The ratio multiplies either
    // one.
    voice.hertz = line.contour("hz", RATIO);
    voice.ratio = line.contour("ratio", RATIO).value_or(voice.ratio);
    voice.width = line.contour("width", LINEAR).value_or(voice.width);
    voice.fmRatio = line.number("fm", 0.01, 100).value_or(voice.fmRatio);
    voice.fmIndex = line.contour("index", LINEAR).value_or(voice.fmIndex);
}

void readWobble(RecipeLine& line, Voice& voice) {
    // One oscillator drives vibrato, tremolo and wah, so the rate is not heard while all three
    // depths are 0.
    voice.lfoRate = line.contour("rate", RATIO).value_or(voice.lfoRate);
    voice.vibrato = line.contour("vibrato", LINEAR).value_or(voice.vibrato);
    voice.tremolo = line.contour("tremolo", LINEAR).value_or(voice.tremolo);
    voice.wah = line.contour("wah", LINEAR).value_or(voice.wah);
}

void readTone(RecipeLine& line, Voice& voice) {
    voice.lowPass = line.contour("lp", RATIO);
    voice.bandPass = line.contour("bp", RATIO);
    voice.highPass = line.contour("hp", RATIO);
    // Shared by the low-pass and the band-pass; the Synth tunes the high-pass with FLAT whatever
    // is given here.
    voice.q = line.number("q", 0.3, 50).value_or(Filter::FLAT);
    voice.drive = line.number("drive", 0, 50).value_or(0);
}

void readEnvelope(RecipeLine& line, Voice& voice) {
    voice.length = line.number("len", SHORTEST, LONGEST_SOUND);
    voice.attack = line.number("attack", SHORTEST, LONGEST_SOUND).value_or(0.002);
    voice.decay = line.number("decay", SHORTEST, LONGEST_SOUND);
    // Has an effect on the level only together with a decay: without one, the note holds its full
    // level until the release.
    voice.sustain = line.number("sustain", 0, 1).value_or(0);
    voice.release = line.number("release", SHORTEST, LONGEST_SOUND).value_or(0.02);
    voice.amplitude = line.contour("amp", LINEAR).value_or(voice.amplitude);
    // A voice that decays to nothing needs no length of its own: a decay of 0.3 alone gives a
    // length of 0.3 s, with the release after it. Without a decay the length stays empty, and
    // synthesise takes that of the note.
    if (!voice.length && voice.sustain == 0)
        voice.length = voice.decay;
}

void readSpeech(RecipeLine& line, Voice& voice) {
    if (const auto text = line.text("say")) {
        voice.speech = speak(*text, static_cast<int>(line.number("pace", 80, 450).value_or(130)));
        // Replaces a length from "len" or the decay, so that the carrier lasts as long as the
        // words. This is why readSpeech must run after readEnvelope.
        voice.length = static_cast<double>(voice.speech.size()) / SAMPLE_RATE;
    }
}

}  // namespace

Placement readPlacement(RecipeLine& line) {
    return {.at = line.number("at", 0, LONGEST_SOUND).value_or(0),
            .gain = line.number("gain", 0, 100).value_or(1),
            .pan = line.number("pan", -1, 1).value_or(0),
            .room = line.number("room", 0, 1).value_or(0),
            .echo = line.number("echo", 0, 1).value_or(0)};
}

Voice readVoice(std::string_view wave, RecipeLine& line) {
    Voice voice;
    voice.wave = waveNamed(wave);
    voice.placement = readPlacement(line);
    readOscillator(line, voice);
    readWobble(line, voice);
    readTone(line, voice);
    readEnvelope(line, voice);
    readSpeech(line, voice);
    return voice;
}

}  // namespace bake
